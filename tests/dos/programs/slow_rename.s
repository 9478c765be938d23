# SLOWREN.COM: stays resident on int 21h and holds every rename (function 56h) for half a
# second before DOS makes it, so that a screen a program shows only while it renames stands
# long enough for a picture. Everything else goes straight to DOS.
        .code16
        .include "stay_resident.inc"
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
        hook_and_stay_resident 0x21, handler, old21, end_resident
