# The least a date check can do through DOS: open the store for reading (no attribute
# change), read one record, close it, read the date. tools/bench.d/emulated.mjs times it
# like the do-nothing program (KARDOLEN.EXE's header, padded to its size).
        .code16
        .text
        .globl _start
_start:
        movw $0x3d00, %ax                   # int 21h 3Dh: open for reading
        movw $store, %dx
        int $0x21
        movw %ax, %bx
        movb $0x3f, %ah                     # int 21h 3Fh: read the record
        movw $16, %cx
        movw $record, %dx
        int $0x21
        movb $0x3e, %ah                     # int 21h 3Eh: close
        int $0x21
        movb $0x2a, %ah                     # int 21h 2Ah: the date
        int $0x21
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21

store:  .asciz "DateTime.Y2K"
record: .fill 16
