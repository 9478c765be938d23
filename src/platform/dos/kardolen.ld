/* KARDOLEN.EXE: a "COM-like" MZ executable. The 32-byte MZ header is emitted here. DOS
   loads the rest in one piece: a paragraph with the entry jump, the packed long texts
   (their own segment, read through FS), then the image, which runs at offset 100h of one
   64 KB segment that starts that much above the PSP. The header enters at PSP:0100h, the
   entry jump, which goes on into the image's segment; .bss and the 16 KB stack follow the
   image inside that segment, and the header asks DOS for exactly enough paragraphs that
   the block ends with it. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

HEADER_BYTES = 32;
IMAGE_ORIGIN = 0x100;
STACK_BYTES = 16384;
BLOCK_PARAGRAPHS = 0x1000;      /* 64 KB */
PSP_PARAGRAPHS = 0x10;
/* Where the packed texts' own segment places them: the VMA whose low 16 bits are the
   offset in that segment. */
PACKED_TEXTS_ORIGIN = 0x10000;
ENTRY_JUMP_ORIGIN = 0x20000;

INCLUDE limits.ld

SECTIONS
{
  .header 0 : AT(0)
  {
    SHORT(0x5A4D)                                   /* "MZ" */
    SHORT(__file_bytes % 512)                       /* bytes in the last page */
    SHORT((__file_bytes + 511) / 512)               /* pages of 512 bytes */
    SHORT(0)                                        /* relocations */
    SHORT(HEADER_BYTES / 16)                        /* header paragraphs */
    SHORT(__extra_paragraphs)                       /* minimum extra paragraphs */
    SHORT(__extra_paragraphs)                       /* maximum extra paragraphs */
    SHORT((__psp_distance - PSP_PARAGRAPHS) & 0xFFFF) /* SS: the image's segment */
    SHORT(__stack_top)                              /* SP */
    SHORT(0)                                        /* checksum */
    SHORT(IMAGE_ORIGIN)                             /* IP */
    SHORT(0xFFF0)                                   /* CS */
    SHORT(0x1C)                                     /* relocation table */
    SHORT(0)                                        /* overlay */
    LONG(0)
  }

  /* Runs at PSP:0100h with CS = the PSP (the header's entry) and jumps to _start; its
     code does not depend on its own address. */
  .entry_jump ENTRY_JUMP_ORIGIN : AT(HEADER_BYTES)
  {
    KEEP(*(.entry_jump))
    . = ALIGN(16);
  }

  .packed_texts PACKED_TEXTS_ORIGIN : AT(HEADER_BYTES + SIZEOF(.entry_jump))
  {
    *(.packed_texts .packed_texts.*)
    . = ALIGN(16);
  }

  /* Code, constants, constructors and data in one output section: an empty section after
     AT() would reset the load address. */
  .image IMAGE_ORIGIN : AT(HEADER_BYTES + SIZEOF(.entry_jump) + SIZEOF(.packed_texts))
  {
    *(.startup)
    *(.text .text.*)
    *(.rodata .rodata.*)
    . = ALIGN(4);
    __init_array_start = .;
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*)))
    KEEP(*(.init_array))
    __init_array_end = .;
    *(.data .data.*)
    /* Empty in code built without PIC; the linker makes them anyway. */
    *(.got .got.plt .igot.plt .iplt)
    . = ALIGN(16);
    __image_end = .;
  }

  .bss (NOLOAD) :
  {
    __bss_start = .;
    *(.bss .bss.*)
    *(COMMON)
    . = ALIGN(16);
    __bss_end = .;
    . += STACK_BYTES;
    __stack_top = .;
  }

  __below_image_paragraphs = (SIZEOF(.entry_jump) + SIZEOF(.packed_texts)) / 16;
  __file_bytes = HEADER_BYTES + __below_image_paragraphs * 16 + (__image_end - IMAGE_ORIGIN);
  __image_paragraphs = (__image_end - IMAGE_ORIGIN + 15) / 16;
  __extra_paragraphs = BLOCK_PARAGRAPHS - PSP_PARAGRAPHS - __image_paragraphs;
  /* Paragraphs from the PSP up to the image's segment, and from the packed texts' segment
     (behind the entry jump) up to it, modulo 64K paragraphs. */
  __psp_distance = __below_image_paragraphs;
  __packed_texts_distance = (SIZEOF(.packed_texts) / 16 - PSP_PARAGRAPHS) & 0xFFFF;

  ASSERT(__stack_top <= SEGMENT_LIMIT, "KARDOLEN.EXE: image + data + stack pass 64 KB")
  ASSERT(__stack_top <= (PSP_PARAGRAPHS + __image_paragraphs + __extra_paragraphs) * 16,
         "KARDOLEN.EXE: the stack lies outside the memory block")
  ASSERT(__file_bytes <= EXE_BYTES_LIMIT, "KARDOLEN.EXE: the file passes its size limit")
  ASSERT(SEGMENT_LIMIT - __stack_top >= SEGMENT_ROOM_BYTES,
         "KARDOLEN.EXE: less room than the limit above the stack")

  /DISCARD/ :
  {
    *(.rel.* .rela.*)
    *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.debug*)
    *(.fini_array .fini_array.*) *(.dtors .ctors .ctors.*) *(.group)
  }
}
