# NOWAIT.COM: stays resident on int 15h and answers the BIOS wait (86h) at once, its carry
# clear, as a BIOS whose wait had already run out would; every other int 15h call goes on
# to the BIOS. The named power cuts load it before the millennium test, whose progress
# display is 22 seconds of such waits and makes no call that changes the disk or the clock.
        .code16
        .include "stay_resident.inc"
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
        hook_and_stay_resident 0x15, handler, old15, end_resident
