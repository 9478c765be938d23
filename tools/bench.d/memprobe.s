# MEMPROBE.COM: appends to C:\MEMFREE.TXT the largest block of memory DOS could still give
# (in paragraphs, decimal, CR LF). Run as the command interpreter of KARDOLEN it shows what
# the program leaves free for the interpreter and the commands it runs.
        .code16
        .text
        .globl _start
_start:
        cld
        movw $stack_top, %sp
        movw $((image_end - _start + 0x100 + 15) >> 4), %bx
        movb $0x4a, %ah                     # int 21h 4Ah: keep only our own paragraphs
        int $0x21
        movw $0xffff, %bx
        movb $0x48, %ah                     # int 21h 48h: allocate (fails, BX = largest free)
        int $0x21
        movw %bx, %ax
        movw $digits_end, %di
        movw $10, %cx
1:      xorw %dx, %dx
        divw %cx
        addb $'0', %dl
        decw %di
        movb %dl, (%di)
        testw %ax, %ax
        jnz 1b
        movw %di, text_start
        movw $0x3d01, %ax                   # int 21h 3Dh: open for writing
        movw $name, %dx
        int $0x21
        jnc 2f
        movb $0x3c, %ah                     # int 21h 3Ch: create
        xorw %cx, %cx
        movw $name, %dx
        int $0x21
        jc done
2:      movw %ax, %bx
        movw $0x4202, %ax                   # int 21h 42h: move to the end
        xorw %cx, %cx
        xorw %dx, %dx
        int $0x21
        movb $0x40, %ah                     # int 21h 40h: write the digits and CR LF
        movw text_start, %dx
        movw $line_end, %cx
        subw %dx, %cx
        int $0x21
        movb $0x3e, %ah                     # int 21h 3Eh: close
        int $0x21
done:
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21

name:       .asciz "C:\\MEMFREE.TXT"
text_start: .word 0
digits:     .space 6
digits_end: .ascii "\r\n"
line_end:
        .balign 16
        .space 256
stack_top:
image_end:
