# The program's interrupt entries: Ctrl-Break (1Bh and 23h), critical error (24h) and the timer
# tick (1Ch). Each may be entered with DS, ES and SS belonging to DOS or the BIOS, so each
# reaches its own data through CS (the program's one segment).
        .code16
        .text

# Critical error: answer FAIL (AL = 3) so the failing DOS call returns error 83, and keep
# the device's error code (DI low byte) so the call's error can become 150 + that code.
        .globl  kardolen_critical_error_entry
kardolen_critical_error_entry:
        pushw   %di
        andw    $0x00FF, %di
        movw    %di, %cs:kardolen_critical_error_code
        popw    %di
        movb    $3, %al
        iret

# A Ctrl-Break entry: the break is only noted, for WaitKey and TerminateProcess to end the
# program on; while the command interpreter we run is current, the break is its own and
# goes to the entry that was there before ours (`saved`).
        .macro  break_entry name, saved
        .globl  \name
\name:
        cmpb    $0, %cs:kardolen_child_running
        jne     1f
        movb    $1, %cs:kardolen_break_pending
        iret
1:      ljmpw   *%cs:\saved
        .endm

# From the BIOS (int 1Bh, called by the keyboard interrupt): DOS, whose own entry is passed
# over, never learns of the break. DOS would act on it from inside one of its functions,
# printing its "^C" and running int 23h from there, a path DOSBox-X gets wrong. The BIOS
# also leaves the key word 0000h, which WaitKey takes for the break.
        break_entry kardolen_bios_break_entry, kardolen_saved_bios_break_vector

# From DOS (int 23h): a Ctrl-C DOS found in the input while it wrote or read. DOS goes on
# with its function (IRET): ending the program from inside DOS (int 21h 4Ch within int
# 23h) would run the end-of-program actions twice.
        break_entry kardolen_break_entry, kardolen_saved_break_vector

# Timer tick: save everything, switch to the program's segment and a private stack, call
# the C++ handler, put everything back and pass the tick on to the saved handler, which
# returns straight to the interrupted code. A tick that arrives while the handler still
# runs is only passed on.
        .globl  kardolen_tick_entry
kardolen_tick_entry:
        cmpb    $0, %cs:tick_busy
        jne     2f
        movb    $1, %cs:tick_busy
        movw    %ss, %cs:tick_saved_ss
        movl    %esp, %cs:tick_saved_esp
        pushw   %cs
        popw    %ss
        movl    $tick_stack_top, %esp
        pushfl
        pushal
        pushw   %ds
        pushw   %es
        pushw   %fs
        pushw   %gs
        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        cld
        calll   *kardolen_tick_handler
        popw    %gs
        popw    %fs
        popw    %es
        popw    %ds
        popal
        popfl                           # interrupts off again, as the tick entered
        movw    %cs:tick_saved_ss, %ss
        movl    %cs:tick_saved_esp, %esp
        movb    $0, %cs:tick_busy
2:      ljmpw   *%cs:kardolen_tick_chain

        .data
        .globl  kardolen_critical_error_code, kardolen_saved_break_vector, kardolen_break_pending
        .globl  kardolen_saved_bios_break_vector, kardolen_child_running
        .globl  kardolen_tick_handler, kardolen_tick_chain
        .balign 4
kardolen_critical_error_code:   .word 0
kardolen_saved_break_vector:    .word 0, 0
kardolen_saved_bios_break_vector: .word 0, 0
kardolen_tick_handler:          .long 0
kardolen_tick_chain:            .word 0, 0
tick_saved_esp:                 .long 0
tick_saved_ss:                  .word 0
tick_busy:                      .byte 0
kardolen_break_pending:         .byte 0
kardolen_child_running:         .byte 0

        .bss
        .balign 4
tick_stack:     .skip 512
tick_stack_top:

        .section .note.GNU-stack, "", @progbits
