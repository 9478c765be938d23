# LAUNCH.COM: runs a program with an environment of its own, because DOS's SET turns every
# name to upper case and some tests need lower-case names. The command tail is passed on
# unchanged and the launcher ends with the program's exit code (or with DOS's error number
# when the program cannot be started).
#
# The last 1104 bytes of the file are filled in by build.mjs: the program's name (80 bytes,
# zero-terminated) and then the environment block (1024 bytes: "name=value" strings, each
# ending in a zero, and one more zero).
        .code16
        .text
        .globl _start
_start:
        cld
        movw $stack_top, %sp
        # Keep only our own paragraphs, so that the program has memory to run in.
        movw $((image_end - _start + 0x100 + 15) >> 4), %bx
        movb $0x4a, %ah                     # int 21h 4Ah: resize memory block (ES = PSP)
        int $0x21
        movw %cs, %ax
        addw $((environment - _start + 0x100) >> 4), %ax
        movw %ax, param_environment
        movw %cs, param_tail_segment
        movw %cs, param_fcb1_segment
        movw %cs, param_fcb2_segment
        movw %sp, saved_sp
        movw $program, %dx
        movw $param, %bx
        movw $0x4b00, %ax                   # int 21h 4B00h: load and execute
        int $0x21
        cli
        movw %cs, %bx                       # DOS 2 lost SS:SP across EXEC
        movw %bx, %ss
        movw %cs:saved_sp, %sp
        sti
        movw %bx, %ds
        movw %bx, %es
        jc failed
        movb $0x4d, %ah                     # int 21h 4Dh: the program's exit code
        int $0x21
failed:
        movb $0x4c, %ah                     # int 21h 4Ch: end with AL
        int $0x21

param:
param_environment:      .word 0
                        .word 0x80          # command tail: our own, at PSP:80h
param_tail_segment:     .word 0
                        .word 0x5c          # first FCB
param_fcb1_segment:     .word 0
                        .word 0x6c          # second FCB
param_fcb2_segment:     .word 0
saved_sp:               .word 0

        .balign 16
        .space 256
stack_top:
program:
        .space 80
environment:
        .space 1024
image_end:
