# Program start of KARDOLEN.EXE. The linker script makes a "COM-like" EXE: after the entry
# jump CS = SS and IP = 100h, so one 64 KB segment holds code, data, .bss and the stack,
# and gcc's DS = ES = SS assumption holds from the first instruction of _start.
        .code16
        # The header's entry, at PSP:0100h with CS = the PSP: on into the image's segment,
        # which lies above the packed texts (8086 instructions only, before the check).
        .section .entry_jump, "ax"
        movw    %cs, %ax
        addw    $__psp_distance, %ax
        pushw   %ax
        movw    $_start, %ax
        pushw   %ax
        lretw

        .section .startup, "ax"
        .globl  _start
_start:
        # The processor check comes before any 32-bit instruction, so it is written in
        # 8086 instructions only. FLAGS bits 12-15 stay set on an 8086 or 80186 and stay
        # clear on an 80286 in real mode; only an 80386 or later lets them change.
        pushfw                          # FLAGS as DOS left them, put back on a 386
        pushfw
        popw    %ax
        andw    $0x0FFF, %ax            # try to clear bits 12-15
        pushw   %ax
        popfw
        pushfw
        popw    %ax
        andw    $0xF000, %ax
        cmpw    $0xF000, %ax
        je      .Lno_386                # they stayed set: 8086 or 80186
        pushfw
        popw    %ax
        orw     $0xF000, %ax            # try to set them
        pushw   %ax
        popfw
        pushfw
        popw    %ax
        testw   $0xF000, %ax
        jz      .Lno_386                # they stayed clear: 80286
        popfw

        # DOS 3.0 or later: the program asks DOS for its PSP (int 21h 62h) and answers
        # critical errors with FAIL, neither of which DOS 1 or 2 knows.
        movw    $0x3000, %ax            # int 21h 30h: AL major version (0 on DOS 1)
        int     $0x21
        cmpb    $3, %al
        jb      .Lold_dos

        movw    %cs, %ax
        movw    %ax, %ds
        movw    %ax, %es
        movw    %ax, %ss                # interrupts stay off for the next instruction
        movl    $__stack_top, %esp      # the upper half of ESP must be 0: gcc addresses with it
        cld

        # Zero .bss (it lies beyond the file's image, so its memory holds whatever was there),
        # four bytes a store: both ends lie on 16-byte bounds.
        movw    $__bss_start, %di
        movw    $__bss_end, %cx
        subw    %di, %cx
        shrw    $2, %cx
        xorl    %eax, %eax
        rep stosl

        # Shrink the memory block to end with the 64 KB segment: DOS gives the program more
        # than that, and the command interpreter run by EXEC needs the rest (int 21h 4Ah,
        # ES = PSP).
        movw    %cs, %ax
        subw    $__psp_distance, %ax
        movw    %ax, %es
        movw    $0x4A00, %ax
        movw    $(0x1000 + __psp_distance), %bx
        int     $0x21
        movw    %cs, %ax
        movw    %ax, %es

        calll   InstallBreakHandlers

        # Static constructors.
        movw    $__init_array_start, %si
1:      cmpw    $__init_array_end, %si
        jae     2f
        pushw   %si
        calll   *(%si)
        popw    %si
        addw    $4, %si
        jmp     1b

2:      calll   _Z12ProgramEntryv
        movw    $0x4C00, %ax            # ProgramEntry does not come back; end with 0 if it did
        int     $0x21

        # An older processor: one line through DOS (int 21h 09h) and the end, exit code 86,
        # with nothing changed.
.Lno_386:
        popfw
        movw    %cs, %ax
        movw    %ax, %ds
        movw    $.Lneeds_386, %dx
        movb    $0x09, %ah
        int     $0x21
        movw    $0x4C56, %ax
        int     $0x21

        # DOS 1 or 2: the line, then the end by int 21h 4Ch where DOS 2 has it, else int 20h
        # with CS = the PSP, as int 20h wants: a far return to PSP:0000, which holds one.
.Lold_dos:
        movb    %al, %bl
        movw    %cs, %ax
        movw    %ax, %ds
        movw    $.Lneeds_dos3, %dx
        movb    $0x09, %ah
        int     $0x21
        cmpb    $2, %bl
        jb      1f
        movw    $0x4C56, %ax
        int     $0x21
1:      movw    %cs, %ax
        subw    $__psp_distance, %ax
        pushw   %ax
        xorw    %ax, %ax
        pushw   %ax
        lretw

.Lneeds_386:
        .ascii  "Kardolen needs an 80386 or later processor.\r\n$"
.Lneeds_dos3:
        .ascii  "Kardolen needs DOS 3.0 or later.\r\n$"

        .section .note.GNU-stack, "", @progbits
