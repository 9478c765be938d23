# TAILREC.COM: a command interpreter that keeps a record. It appends the command tail it
# was given (the bytes at PSP:81h, as many as PSP:80h says) and CR LF to C:\TAILS.TXT,
# then runs DOSBox-X's own interpreter Z:\COMMAND.COM with the same tail and ends with its
# exit code, so a test can name it in ComSpec and see exactly what a program asked for
# while the commands still do their work.
        .code16
        .text
        .globl _start
_start:
        cld
        movw $stack_top, %sp
        movw $0x3d01, %ax                   # int 21h 3Dh: open for writing
        movw $tails, %dx
        int $0x21
        jnc opened
        movb $0x3c, %ah                     # int 21h 3Ch: create
        xorw %cx, %cx
        movw $tails, %dx
        int $0x21
        jc run
opened:
        movw %ax, %bx
        movw $0x4202, %ax                   # int 21h 42h: seek to the end
        xorw %cx, %cx
        xorw %dx, %dx
        int $0x21
        movb $0x40, %ah                     # int 21h 40h: write the tail
        xorb %ch, %ch
        movb 0x80, %cl
        movw $0x81, %dx
        int $0x21
        movb $0x40, %ah                     # int 21h 40h: write CR LF
        movw $2, %cx
        movw $crlf, %dx
        int $0x21
        movb $0x3e, %ah                     # int 21h 3Eh: close
        int $0x21
run:
        # Keep only our own paragraphs, so that the interpreter has memory to run in.
        movw $((image_end - _start + 0x100 + 15) >> 4), %bx
        movb $0x4a, %ah                     # int 21h 4Ah: resize memory block (ES = PSP)
        int $0x21
        movw %cs, param_tail_segment
        movw %cs, param_fcb1_segment
        movw %cs, param_fcb2_segment
        movw %sp, saved_sp
        movw $shell, %dx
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
        movb $0x4d, %ah                     # int 21h 4Dh: the interpreter's exit code
        int $0x21
failed:
        movb $0x4c, %ah                     # int 21h 4Ch: end with AL
        int $0x21

param:                  .word 0             # the environment: our own
                        .word 0x80          # command tail: our own, at PSP:80h
param_tail_segment:     .word 0
                        .word 0x5c
param_fcb1_segment:     .word 0
                        .word 0x6c
param_fcb2_segment:     .word 0
saved_sp:               .word 0
tails:  .asciz "C:\\TAILS.TXT"
shell:  .asciz "Z:\\COMMAND.COM"
crlf:   .byte 13, 10

        .balign 16
        .space 256
stack_top:
image_end:
