# CLOCK.COM: writes DOS's date and time to C:\CLOCK.BIN as 8 bytes: the year (16 bits,
# little-endian), month, day, hour, minute, second, hundredths. The time is read first:
# a passed midnight moves the date only on a time read. (DOSBox-X's own TIME command
# brings the emulator down now and then, so the tests read the clock this way.)
        .code16
        .text
        .globl _start
_start:
        movb $0x2c, %ah                     # int 21h 2Ch: get time
        int $0x21
        movb %ch, record + 4                # hour
        movb %cl, record + 5                # minute
        movb %dh, record + 6                # second
        movb %dl, record + 7                # hundredths
        movb $0x2a, %ah                     # int 21h 2Ah: get date
        int $0x21
        movw %cx, record                    # year
        movb %dh, record + 2                # month
        movb %dl, record + 3                # day
        movb $0x3c, %ah                     # int 21h 3Ch: create
        xorw %cx, %cx
        movw $name, %dx
        int $0x21
        jc done
        movw %ax, %bx
        movb $0x40, %ah                     # int 21h 40h: write the record
        movw $8, %cx
        movw $record, %dx
        int $0x21
        movb $0x3e, %ah                     # int 21h 3Eh: close
        int $0x21
done:
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21

name:   .asciz "C:\\CLOCK.BIN"
record: .space 8
