# MONOCODE.COM: fills the monochrome text memory (B000h) with the 256 character codes in
# 7 on 0, code n in row n / 64 * 2 + 1, column n % 64 + 1 (rows 1, 3, 5, 7 from 0), and
# waits for a key, so that a screenshot of the monochrome PC shows every glyph once.
        .code16
        .text
        .globl _start
_start:
        movw $0xb000, %ax
        movw %ax, %es
        xorw %di, %di
        movw $0x0720, %ax                   # clear all 25 rows
        movw $2000, %cx
        cld
        rep stosw
        xorw %bx, %bx                       # the code
1:      movw %bx, %ax
        movb $6, %cl
        shrw %cl, %ax                       # row pair
        movw $320, %dx                      # two rows of 160 bytes
        mulw %dx
        movw %ax, %di
        movw %bx, %ax
        andw $63, %ax
        shlw $1, %ax
        addw %ax, %di
        movb %bl, %al
        movb $0x07, %ah
        stosw
        incw %bx
        cmpw $256, %bx
        jb 1b
        xorb %ah, %ah                       # int 16h 00h: wait for a key
        int $0x16
        movw $0x4c00, %ax                   # int 21h 4Ch: end
        int $0x21
