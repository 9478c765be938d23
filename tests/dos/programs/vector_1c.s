# VEC1C.COM: writes the vector of interrupt 1Ch (offset, segment) to C:\VEC.BIN.
        .code16
        .text
        .globl _start
_start:
        movw $0x351c, %ax                   # int 21h 35h: get the vector of 1Ch in ES:BX
        int $0x21
        movw %bx, record
        movw %es, record + 2
        pushw %cs
        popw %es
        movb $0x3c, %ah                     # int 21h 3Ch: create
        xorw %cx, %cx
        movw $name, %dx
        int $0x21
        jc done
        movw %ax, %bx
        movb $0x40, %ah                     # int 21h 40h: write the four bytes
        movw $4, %cx
        movw $record, %dx
        int $0x21
        movb $0x3e, %ah                     # int 21h 3Eh: close
        int $0x21
done:
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21
name:   .asciz "C:\\VEC.BIN"
record: .space 4
