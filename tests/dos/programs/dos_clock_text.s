# DOSCLOCK.COM: prints DOS's date ("date": MM/DD/YYYY) or time ("time": H:MM:SS) with
# CR LF on standard output, as DOSBox-X's DATE /T and TIME /T do. Those two commands bring
# the emulator down now and then, so the harness runs this instead.
        .code16
        .text
        .globl _start
_start:
        cld
        movw $buffer, %di
        movb 0x82, %al                      # the first letter of the tail
        orb $0x20, %al
        cmpb $'t', %al
        je time
        movb $0x2c, %ah                     # int 21h 2Ch: get time (a passed midnight rolls the date)
        int $0x21
        movb $0x2a, %ah                     # int 21h 2Ah: get date
        int $0x21
        movb %dh, %al                       # month
        call two_digits
        movb $'/', %al
        stosb
        movb %dl, %al                       # day
        call two_digits
        movb $'/', %al
        stosb
        movw %cx, %ax                       # year: century and the rest
        movb $100, %bl
        divb %bl
        pushw %ax
        call two_digits
        popw %ax
        movb %ah, %al
        call two_digits
        jmp print
time:
        movb $0x2c, %ah                     # int 21h 2Ch: get time
        int $0x21
        movb %ch, %al                       # hour, without a leading zero
        cmpb $10, %al
        jb one_digit
        call two_digits
        jmp minutes
one_digit:
        addb $'0', %al
        stosb
minutes:
        movb $':', %al
        stosb
        movb %cl, %al
        call two_digits
        movb $':', %al
        stosb
        movb %dh, %al
        call two_digits
print:
        movw $0x0a0d, %ax
        stosw
        movw %di, %cx
        subw $buffer, %cx
        movw $buffer, %dx
        movw $1, %bx
        movb $0x40, %ah                     # int 21h 40h: write to standard output
        int $0x21
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21

# AL (0-99) as two digits at ES:DI.
two_digits:
        aam
        addw $0x3030, %ax
        xchgb %al, %ah
        stosw
        ret

buffer: .space 16
