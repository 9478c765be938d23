# DOSCLS.COM: clears the text screen to grey on black and puts the cursor at the top left,
# as CLS does. DOSBox-X's own CLS brings the emulator down now and then (in its console
# device's write), so the harness has the shell run this for CLS.
        .code16
        .text
        .globl _start
_start:
        movb $0x0f, %ah                     # int 10h 0Fh: video mode; AH = columns, BH = page
        int $0x10
        movb %ah, %dl
        decb %dl                            # the last column
        movb $0x40, %al
        movw %ax, %es                       # (ES back below)
        movb %es:0x84, %dh                  # BIOS data: the last row (0 on an old BIOS)
        pushw %cs
        popw %es
        testb %dh, %dh
        jnz 1f
        movb $24, %dh
1:      pushw %bx
        movw $0x0600, %ax                   # int 10h 06h: scroll up the whole window (clear)
        movb $0x07, %bh
        xorw %cx, %cx
        int $0x10
        popw %bx
        movb $0x02, %ah                     # int 10h 02h: cursor to row 0, column 0
        xorw %dx, %dx
        int $0x10
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21
