# NEXTPROG.COM, run after the program under test: asks DOS for the input status, which
# is where DOS acts on a Ctrl-Break it still holds, and then creates C:\NEXT.TXT. A break
# left over from the program would end it before the file is made.
        .code16
        .text
        .globl _start
_start:
        movb $0x0b, %ah                     # int 21h 0Bh: input status (a break is taken here)
        int $0x21
        movb $0x3c, %ah                     # int 21h 3Ch: create
        xorw %cx, %cx
        movw $name, %dx
        int $0x21
        jc done
        movw %ax, %bx
        movb $0x3e, %ah                     # int 21h 3Eh: close
        int $0x21
done:
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21
name:   .asciz "C:\\NEXT.TXT"
