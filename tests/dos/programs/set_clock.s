# SETCLOCK.COM: sets DOS's date ("SETCLOCK date 12/31/1999", month/day/year) or time
# ("SETCLOCK time 23:59:59", hours:minutes:seconds, hundredths optional after a fourth
# separator) through int 21h 2Bh/2Dh. Any character that is no digit separates the
# numbers. Ends with 0 when DOS took the value, else prints "Clock refused" and ends
# with 1. DOSBox-X's own DATE and TIME commands can bring the emulator down, so the
# tests set the clock with this instead.
        .code16
        .text
        .globl _start
_start:
        cld
        movw $0x81, %si
1:      lodsb                               # the first letter of the tail
        cmpb $' ', %al
        je 1b
        orb $0x20, %al
        movb %al, which
2:      lodsb                               # skip the rest of the word
        cmpb $' ', %al
        ja 2b
        decw %si
        movw $numbers, %di
        movw $4, %cx
next_number:
        call read_number
        stosw
        loop next_number
        cmpb $'t', which
        je time
        movb numbers, %dh                   # month
        movb numbers + 2, %dl               # day
        movw numbers + 4, %cx               # year
        movb $0x2b, %ah                     # int 21h 2Bh: set date
        int $0x21
        jmp result
time:
        movb numbers, %ch                   # hours
        movb numbers + 2, %cl               # minutes
        movb numbers + 4, %dh               # seconds
        movb numbers + 6, %dl               # hundredths
        movb $0x2d, %ah                     # int 21h 2Dh: set time
        int $0x21
result:
        testb %al, %al
        jz done
        movw $refused, %dx
        movb $0x09, %ah                     # int 21h 09h: print the refusal
        int $0x21
        movw $0x4c01, %ax                   # int 21h 4Ch: end with 1
        int $0x21
done:
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21

# AX: the next number of the tail from SI (0 when the tail has ended); SI just after it.
read_number:
        movw $0, value
1:      lodsb                               # up to the first digit, or the end
        cmpb $13, %al
        je 4f
        cmpb $'0', %al
        jb 1b
        cmpb $'9', %al
        ja 1b
2:      subb $'0', %al
        movb %al, %bl
        movw value, %ax
        movw $10, %dx
        mulw %dx
        movb $0, %bh
        addw %bx, %ax
        movw %ax, value
        lodsb
        cmpb $'0', %al
        jb 3f
        cmpb $'9', %al
        jbe 2b
3:      cmpb $13, %al                       # a separator is passed; the end is kept
        jne 5f
4:      decw %si
5:      movw value, %ax
        ret

which:   .byte 0
numbers: .space 8                       # four words
value:   .word 0
refused: .ascii "Clock refused\r\n$"
