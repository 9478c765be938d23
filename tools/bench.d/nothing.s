# The do-nothing program DateChk is timed against. tools/bench.d/emulated.mjs puts this
# code behind KARDOLEN.EXE's own header, padded to KARDOLEN.EXE's size, so that DOS reads
# and sets up the same file and block for both and only the work done differs.
        .code16
        .text
        .globl _start
_start:
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21
