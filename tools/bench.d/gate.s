# GATE.COM: holds the batch file until a key comes, so that the bench can start timing
# the batch loops only once it listens to the console.
        .code16
        .text
        .globl _start
_start:
        xorb %ah, %ah                       # int 16h 00h: wait for a key
        int $0x16
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21
