/* KARDOLEN.EXE: a "COM-like" MZ executable. The 32-byte MZ header is emitted here; the
   image follows it in the file and runs at offset 100h of one 64 KB segment that starts
   at the PSP (CS = SS = FFF0h relative to the load segment, IP = 100h). .bss and the
   16 KB stack follow the image inside the same segment; the header asks DOS for exactly
   enough paragraphs that PSP + image + .bss + stack make one 64 KB block. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

HEADER_BYTES = 32;
IMAGE_ORIGIN = 0x100;
STACK_BYTES = 16384;
BLOCK_PARAGRAPHS = 0x1000;      /* 64 KB */
PSP_PARAGRAPHS = 0x10;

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
    SHORT(0xFFF0)                                   /* SS */
    SHORT(__stack_top)                              /* SP */
    SHORT(0)                                        /* checksum */
    SHORT(IMAGE_ORIGIN)                             /* IP */
    SHORT(0xFFF0)                                   /* CS */
    SHORT(0x1C)                                     /* relocation table */
    SHORT(0)                                        /* overlay */
    LONG(0)
  }

  /* Code, constants, constructors and data in one output section: an empty section after
     AT() would reset the load address. */
  .image IMAGE_ORIGIN : AT(HEADER_BYTES)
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

  __file_bytes = HEADER_BYTES + (__image_end - IMAGE_ORIGIN);
  __image_paragraphs = (__image_end - IMAGE_ORIGIN + 15) / 16;
  __extra_paragraphs = BLOCK_PARAGRAPHS - PSP_PARAGRAPHS - __image_paragraphs;

  /* The stack pointer starts below the segment's end, so its first push stays inside. */
  ASSERT(__stack_top <= 0xFFF0, "KARDOLEN.EXE: image + data + stack pass 64 KB")
  ASSERT(__stack_top <= (PSP_PARAGRAPHS + __image_paragraphs + __extra_paragraphs) * 16,
         "KARDOLEN.EXE: the stack lies outside the memory block")

  /DISCARD/ :
  {
    *(.rel.* .rela.*)
    *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.debug*)
    *(.fini_array .fini_array.*) *(.dtors .ctors .ctors.*) *(.group)
  }
}
