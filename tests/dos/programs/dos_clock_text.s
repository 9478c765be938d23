# DOSCLOCK.COM: prints DOS's date ("date": MM/DD/YYYY) or time ("time": H:MM:SS) with
# CR LF on standard output, as DOSBox-X's DATE /T and TIME /T do, or into the file named
# after the word ("DOSCLOCK date AFTER.TXT"), which it creates and closes. Those two
# commands bring the emulator down now and then, so the harness runs this instead. It
# writes the file itself because DOSBox-X can crash when DOS closes, at a program's end,
# a file the program left open, and output sent to a file with ">" is such a file.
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
        pushw %cx
        call output_handle
        popw %cx
        movw $buffer, %dx
        movb $0x40, %ah                     # int 21h 40h: write the text
        int $0x21
        cmpw $1, %bx
        je 3f
        movb $0x3e, %ah                     # int 21h 3Eh: close the file
        int $0x21
3:
        movw $0x4c00, %ax                   # int 21h 4Ch: end with 0
        int $0x21

# BX: the handle to write to. The second word of the tail names a file to create; with
# none (or when it cannot be made), standard output.
output_handle:
        movw $1, %bx
        movw $0x81, %si
        call skip_blanks
        call skip_word
        cmpb $13, %al
        je 2f
        call skip_blanks
        cmpb $13, %al
        je 2f
        leaw -1(%si), %dx                   # the name, up to the blank or CR after it
1:      lodsb
        cmpb $' ', %al
        ja 1b
        movb $0, -1(%si)
        movb $0x3c, %ah                     # int 21h 3Ch: create the file
        xorw %cx, %cx
        int $0x21
        jc 2f
        movw %ax, %bx
2:      ret

# AL: the first character of the tail from SI that is no blank; SI just after it.
skip_blanks:
        lodsb
        cmpb $' ', %al
        je skip_blanks
        ret

# From AL, a character of a word: AL the blank or CR after the word; SI just after it.
skip_word:
        cmpb $' ', %al
        jbe 1f
        lodsb
        jmp skip_word
1:      ret

# AL (0-99) as two digits at ES:DI.
two_digits:
        aam
        addw $0x3030, %ax
        xchgb %al, %ah
        stosw
        ret

buffer: .space 16
