# NOWAIT.COM: stays resident on int 15h and answers the BIOS wait (86h) at once, its carry
# clear, as a BIOS whose wait had already run out would; every other int 15h call goes on
# to the BIOS. The named power cuts load it before the millennium test, whose progress
# display is 22 seconds of such waits and makes no call that changes the disk or the clock.
        .code16
        .text
        .globl _start
_start:
        jmp install

old15:  .word 0, 0

handler:
        cmpb $0x86, %ah
        je 1f
        ljmp *%cs:old15
1:      pushw %bp
        movw %sp, %bp
        andw $0xfffe, 6(%bp)                # the caller's flags (BP, IP, CS, flags): CF clear
        popw %bp
        iret
end_resident:

install:
        movw $0x3515, %ax                   # int 21h 35h: the old vector of 15h
        int $0x21
        movw %bx, old15
        movw %es, old15 + 2
        movw $handler, %dx
        movw $0x2515, %ax                   # int 21h 25h: hook 15h
        int $0x21
        movw $end_resident + 15, %dx
        movb $4, %cl
        shrw %cl, %dx
        movw $0x3100, %ax                   # int 21h 31h: stay resident
        int $0x21
