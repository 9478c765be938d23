# WAITKEY.COM: the smallest program that waits for a key as DOS programs do. It creates
# C:\READY.TXT, then asks DOS for the input status until a key comes (DOS acts on a
# Ctrl-Break there and ends the program through int 23h), and reads the key.
        .code16
        .text
        .globl _start
_start:
        movb $0x3c, %ah                     # int 21h 3Ch: create
        xorw %cx, %cx
        movw $name, %dx
        int $0x21
        jc wait
        movw %ax, %bx
        movb $0x3e, %ah                     # int 21h 3Eh: close
        int $0x21
wait:
        movb $0x0b, %ah                     # int 21h 0Bh: input status (a break is taken here)
        int $0x21
        testb %al, %al
        jz wait
        movb $0x08, %ah                     # int 21h 08h: read the key without echo
        int $0x21
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21
name:   .asciz "C:\\READY.TXT"
