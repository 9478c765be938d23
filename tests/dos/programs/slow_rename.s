# SLOWREN.COM: stays resident on int 21h and holds every rename (function 56h) for half a
# second before DOS makes it, so that a screen a program shows only while it renames stands
# long enough for a picture. Everything else goes straight to DOS.
        .code16
        .text
        .globl _start
_start:
        jmp install

handler:
        cmpb $0x56, %ah
        jne 2f
        pushw %ax
        pushw %ds
        xorw %ax, %ax
        movw %ax, %ds
        sti
        movw 0x46c, %ax                     # the BIOS's tick count (0040:006Ch)
        addw $9, %ax                        # nine ticks: about half a second
1:      cmpw 0x46c, %ax
        jne 1b
        popw %ds
        popw %ax
2:      ljmpw *%cs:old21

old21:  .word 0, 0
end_resident:

install:
        movw $0x3521, %ax                   # int 21h 35h: the old vector of 21h
        int $0x21
        movw %bx, old21
        movw %es, old21 + 2
        pushw %cs
        popw %es
        movw $handler, %dx
        movw $0x2521, %ax                   # int 21h 25h: hook 21h
        int $0x21
        movw $end_resident + 15, %dx
        movb $4, %cl
        shrw %cl, %dx
        movw $0x3100, %ax                   # int 21h 31h: stay resident (DX paragraphs)
        int $0x21
