# FLUSH.COM: asks DOS to flush its buffers (int 21h 0Dh), which CUTAT takes as the end of
# what it counts: it stops the PC there and lists every counted call so far.
        .code16
        .text
        .globl _start
_start:
        movb $0x0d, %ah
        int $0x21
        ret
