# NOTHING.COM: the do-nothing program the start of KARDOLEN DateChk is timed against.
        .code16
        .text
        .globl _start
_start:
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21
