# The DOS and BIOS calls of `KARDOLEN DateChk` with a store that needs no proposal, in the
# order KARDOLEN makes them and with nothing else around them: what any program costs that
# does the same work through DOS. tools/bench.d/emulated.mjs times it like the do-nothing
# program (KARDOLEN.EXE's header, padded to its size); tools/bench.d/instructions.py checks
# that it still makes the calls KARDOLEN makes. The record read is written back unchanged.
        .code16
        .text
        .globl _start
_start:
        # Start-up: DOS version, the 64 KB block, the Ctrl-Break (BIOS and DOS) and
        # critical-error vectors, the printer opened in raw mode, the PSP.
        movw $0x3000, %ax                   # int 21h 30h: DOS version
        int $0x21
        movw $0x4a00, %ax                   # int 21h 4Ah: keep 64 KB (ES = PSP)
        movw $0x1000, %bx
        int $0x21
        movw $0x351b, %ax                   # int 21h 35h: the BIOS's Ctrl-Break vector
        int $0x21
        movw $0x251b, %ax                   # int 21h 25h: set it
        movw $no_op, %dx
        int $0x21
        movw $0x3523, %ax                   # int 21h 35h: DOS's Ctrl-Break vector
        int $0x21
        movw $0x2523, %ax                   # int 21h 25h: set it, then int 24h's
        int $0x21
        movw $0x2524, %ax
        int $0x21
        movw $0x3d01, %ax                   # int 21h 3Dh: open LPT1 for writing
        movw $printer, %dx
        int $0x21
        movw %ax, %bx
        movw %ax, printer_handle
        movw $0x4400, %ax                   # int 21h 44h 00h/01h: raw mode
        int $0x21
        movw $0x4401, %ax
        xorb %dh, %dh
        orb $0x20, %dl
        int $0x21
        movb $0x62, %ah                     # int 21h 62h: the PSP
        int $0x21

        call clear_screen                   # the screen cleared

        # The stamp loaded: read to its end, the file opened for reading only.
        movw $0x3d00, %ax                   # int 21h 3Dh: open for reading
        movw $store, %dx
        int $0x21
        movw %ax, %bx
        movw $0x4202, %ax                   # int 21h 42h: its length
        call seek
        movw $0x4200, %ax                   # back to its start
        call seek
        movb $0x3f, %ah                     # int 21h 3Fh: read the record
        movw $16, %cx
        movw $record, %dx
        int $0x21
        call close_store
        call protect_store

        movb $0x2c, %ah                     # int 21h 2Ch, 2Ah: the clock's time and date
        int $0x21
        movb $0x2a, %ah
        int $0x21

        movb $0x01, %ah                     # int 10h 01h: the cursor shown
        movw $0x0607, %cx
        int $0x10
        call clear_screen                   # and the screen cleared again

        # The stamp saved: written over in place, then the file cut after it.
        call ensure_store
        call expose_store
        call open_store
        movb $0x40, %ah                     # int 21h 40h: the record
        movw $16, %cx
        movw $record, %dx
        int $0x21
        movb $0x40, %ah                     # a write of no bytes ends the file there
        xorw %cx, %cx
        int $0x21
        call close_store
        call protect_store

        movb $0x3e, %ah                     # int 21h 3Eh: the printer closed
        movw printer_handle, %bx
        int $0x21
        movw $0x251b, %ax                   # int 21h 25h: the BIOS's Ctrl-Break vector back
        int $0x21
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21

ensure_store:
        call expose_store
        call open_store
        call close_store
        jmp protect_store
expose_store:
        xorw %cx, %cx
        jmp 1f
protect_store:
        movw $7, %cx
1:      movw $0x4301, %ax                   # int 21h 43h 01h: set the attributes
        movw $store, %dx
        int $0x21
        ret
open_store:
        movw $0x3d02, %ax                   # int 21h 3Dh: open for reading and writing
        movw $store, %dx
        int $0x21
        movw %ax, %bx
        ret
close_store:
        movb $0x3e, %ah                     # int 21h 3Eh: close
        int $0x21
        ret
seek:
        xorw %cx, %cx
        xorw %dx, %dx
        int $0x21
        ret
clear_screen:
        call place_cursor
        movw $0x0600, %ax                   # int 10h 06h: blank rows 0-24 in 7 on 0
        movb $0x07, %bh
        xorw %cx, %cx
        movw $0x184f, %dx
        int $0x10
place_cursor:
        movb $0x02, %ah                     # int 10h 02h: the cursor to row 0, column 0
        xorb %bh, %bh
        xorw %dx, %dx
        int $0x10
        ret
no_op:
        iret

store:  .asciz "DateTime.Y2K"
printer: .asciz "LPT1"
record: .fill 16
printer_handle: .word 0
