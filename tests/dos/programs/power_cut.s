# CUTAT.COM: stays resident on int 21h and counts the calls that change the disk or the
# clock: create (3Ch, 5Ah, 5Bh, 6Ch for writing), a write to a file (40h; the console and
# other devices aside), the close of a handle written since it was opened (3Eh), delete
# (41h), rename (56h), set attributes (4301h), set a file's time (5701h), EXEC (4Bh), set
# date (2Bh) and set time (2Dh), and their long-name forms (71xxh). At the N-th such call
# it stops the PC as a power cut there would:
#   CUTAT N a   after the call has returned
#   CUTAT N b   before the call (DOS never sees it)
#   CUTAT N h   a write of its first half only (CX halved; other calls as "b")
# The stop writes "KARDOLEN-CUT nnnn ff m YYYY-MM-DD HH:MM:SS" on row 25 of the colour
# text screen (the count, the call's AH in hex, the mode, DOS's clock at the stop) and
# halts the CPU with interrupts off. The emulator's DOS writes through, so the disk image
# holds what the cut leaves. CUTAT 0 counts without stopping. Whatever N, the flush of
# DOS's buffers (0Dh), which the program makes only just before it restarts the PC, stops
# the PC in the same way with mode "r", so a restart is a new PC booted from the image.
# Rows 23-24 then list the AH of every counted call so far, in hex, up to 80 of them.
        .code16
        .include "stay_resident.inc"
        .text
        .globl _start
_start:
        jmp install

old21:  .word 0, 0
target: .word 0
count:  .word 0
mode:   .byte 'a'
busy:   .byte 0
# One bit for each handle 0-255 that has been written since it was opened.
written: .space 32
clock_cx: .word 0
clock_dx: .word 0
time_cx: .word 0
time_dx: .word 0
call_ax: .word 0

calls:  .space 80

handler:
        cmpb $0x0d, %ah                     # also inside a call cut "after" (an EXEC)
        je restart
        cmpb $0, %cs:busy
        jne chain
        call counted                        # CF set: a call that changes disk or clock
        jnc chain
        incw %cs:count
        pushw %bx
        movw %cs:count, %bx
        cmpw $80, %bx
        ja 1f
        movb %ah, %cs:calls - 1(%bx)
1:      cmpw %cs:target, %bx
        popw %bx
        je cut
chain:  ljmp *%cs:old21

restart:
        movb $'r', %cs:mode
        movb $1, %cs:busy
        movw %ax, %cs:call_ax
        jmp stop

cut:    movb $1, %cs:busy                   # the calls made from here on are not counted
        movw %ax, %cs:call_ax
        cmpb $'b', %cs:mode
        je stop
        cmpb $'h', %cs:mode
        jne after
        cmpb $0x40, %ah
        jne stop
        shrw $1, %cx                        # the first half of the write
        jz stop
after:  pushf
        lcall *%cs:old21
stop:   movb $1, %cs:busy
        cld
        movb $0x2c, %ah                     # int 21h 2Ch: the time first (it rolls the date)
        pushf
        lcall *%cs:old21
        movw %cx, %cs:time_cx
        movw %dx, %cs:time_dx
        movb $0x2a, %ah                     # int 21h 2Ah: the date
        pushf
        lcall *%cs:old21
        movw %cx, %cs:clock_cx
        movw %dx, %cs:clock_dx
        movw %cs:call_ax, %bx               # BH: the call's AH
        pushw %cs
        popw %ds
        movw $0xb800, %ax
        movw %ax, %es
        movw $24 * 160, %di
        movw $marker, %si
        movb $0x4f, %ah                     # white on red
1:      lodsb
        testb %al, %al
        jz 2f
        stosw
        jmp 1b
2:      movw count, %ax
        movw $1000, %cx
        call digits4
        movb $' ', %al
        call put
        movb %bh, %al
        call hex2
        movb $' ', %al
        call put
        movb mode, %al
        call put
        movb $' ', %al
        call put
        movw clock_cx, %ax                  # year
        movw $1000, %cx
        call digits4
        movb $'-', %al
        call put
        movb clock_dx + 1, %al              # month
        call dec2
        movb $'-', %al
        call put
        movb clock_dx, %al                  # day
        call dec2
        movb $' ', %al
        call put
        movb time_cx + 1, %al               # hours
        call dec2
        movb $':', %al
        call put
        movb time_cx, %al                   # minutes
        call dec2
        movb $':', %al
        call put
        movb time_dx + 1, %al               # seconds
        call dec2
        movw $22 * 160, %di
        movw $calls, %si
        movw count, %cx
        cmpw $80, %cx
        jbe 4f
        movw $80, %cx
4:      jcxz 5f
        lodsb
        pushw %cx
        call hex2
        popw %cx
        decw %cx
        jmp 4b
5:      cli
3:      hlt
        jmp 3b

# One character at ES:DI in white on red.
put:    movb $0x4f, %ah
        stosw
        ret
# AX in decimal, four digits (CX = 1000).
digits4:
        xorw %dx, %dx
        divw %cx
        addb $'0', %al
        call put
        movw %dx, %ax
        xorw %dx, %dx
        pushw %ax
        movw %cx, %ax
        movw $10, %cx
        divw %cx
        movw %ax, %cx
        popw %ax
        testw %cx, %cx
        jnz digits4
        ret
# AL in decimal, two digits.
dec2:   xorb %ah, %ah
        movb $10, %dl
        divb %dl
        movb %ah, %dl
        addb $'0', %al
        call put
        movb %dl, %al
        addb $'0', %al
        jmp put
# AL in hex, two digits.
hex2:   movb %al, %dl
        shrb $4, %al
        call nibble
        movb %dl, %al
        andb $0x0f, %al
nibble: addb $'0', %al
        cmpb $'9', %al
        jbe put
        addb $'A' - '9' - 1, %al
        jmp put

# CF set when the call in AX (with BX, CX, DX as DOS takes them) changes the disk or the
# clock; also keeps the bits of written handles. Every register kept.
counted:
        cmpb $0x3c, %ah
        je yes
        cmpb $0x5a, %ah
        je yes
        cmpb $0x5b, %ah
        je yes
        cmpb $0x41, %ah
        je yes
        cmpb $0x56, %ah
        je yes
        cmpb $0x4b, %ah
        je yes
        cmpb $0x2b, %ah
        je yes
        cmpb $0x2d, %ah
        je yes
        cmpw $0x4301, %ax
        je yes
        cmpw $0x5701, %ax
        je yes
        cmpb $0x6c, %ah
        je extended_open
        cmpb $0x40, %ah
        je write
        cmpb $0x3e, %ah
        je close
        cmpb $0x71, %ah
        je long_name
no:     clc
        ret
yes:    stc
        ret
long_name:
        cmpb $0x41, %al                     # delete
        je yes
        cmpb $0x56, %al                     # rename
        je yes
        cmpb $0x6c, %al                     # extended open
        je extended_open
        cmpb $0x43, %al                     # attributes: BL 1 sets them
        jne no
        cmpb $1, %bl
        je yes
        jmp no
extended_open:
        testb $0x10, %dl                    # creates when missing
        jnz yes
        testb $3, %bl                       # opened for writing
        jnz yes
        jmp no
write:  pushw %ax
        pushw %dx
        movb $1, %cs:busy
        movw $0x4400, %ax                   # int 21h 4400h: a device or a file?
        pushf
        lcall *%cs:old21
        movb $0, %cs:busy
        jc 1f
        testb $0x80, %dl
        jnz 1f
        call handle_bit
        orb %ah, %cs:written(%bx)
        popw %bx
        popw %dx
        popw %ax
        stc
        ret
1:      popw %dx
        popw %ax
        clc
        ret
close:  pushw %ax
        call handle_bit
        testb %ah, %cs:written(%bx)
        jz 1f
        notb %ah
        andb %ah, %cs:written(%bx)
        popw %bx
        popw %ax
        stc
        ret
1:      popw %bx
        popw %ax
        clc
        ret
# For handle BL: AH its bit, BX its byte; the caller's BX is pushed (pop it after use).
handle_bit:
        popw %ax                            # the return address
        pushw %bx
        pushw %ax
        pushw %cx
        movb %bl, %cl
        andb $7, %cl
        movb $1, %ah
        shlb %cl, %ah
        popw %cx
        shrb $3, %bl
        xorb %bh, %bh
        ret

marker: .asciz "KARDOLEN-CUT "
end_resident:

install:
        movw $0x81, %si
        xorw %ax, %ax
1:      movb (%si), %bl                     # N in decimal
        cmpb $' ', %bl
        jne 2f
        incw %si
        jmp 1b
2:      subb $'0', %bl
        cmpb $9, %bl
        ja 3f
        movw $10, %cx
        mulw %cx
        xorb %bh, %bh
        addw %bx, %ax
        incw %si
        movb (%si), %bl
        jmp 2b
3:      movw %ax, target
4:      lodsb                               # the mode letter
        cmpb $13, %al
        je 5f
        cmpb $' ', %al
        je 4b
        orb $0x20, %al
        movb %al, mode
5:      hook_and_stay_resident 0x21, handler, old21, end_resident
