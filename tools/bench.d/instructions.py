#!/usr/bin/python3
"""Counts the instructions KARDOLEN.EXE runs for one command line, on a bare 80386 in real
mode (Unicorn) with DOS and the BIOS answered here: a date store of 1 January 1999 is in
place and the clock reads 15 June 1999, so DateChk records the date without a proposal.
Each repeat of a string instruction counts as one instruction, as it costs in DOSBox-X.
The calls to DOS and the BIOS are listed in order, and compared with those of
STORE_CALLS.COM (tools/bench.d/store_calls.s), the program that makes the same calls and
does nothing else.

Usage: instructions.py KARDOLEN.EXE KARDOLEN.elf STORE_CALLS.COM; prints "name: value" lines.
"""
import bisect
import collections
import struct
import subprocess
import sys

from unicorn import UC_ARCH_X86, UC_HOOK_CODE, UC_HOOK_INTR, UC_MODE_16, Uc
from unicorn import x86_const as x86

PSP = 0x1000  # the program segment prefix's segment
STORE_HANDLE, PRINTER_HANDLE = 5, 6
LIMIT = 5_000_000  # instructions: a run that takes more has gone astray


def day_number(day, month, year):
    before = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334][month - 1]
    n = (365 * year + before + day) % 65536
    return n - 65536 if n >= 32768 else n


class Machine:
    def __init__(self, image, tail):
        self.cpu = Uc(UC_ARCH_X86, UC_MODE_16)
        self.cpu.mem_map(0, 0x110000)
        base = PSP * 16
        self.cpu.mem_write(base, b"\xcd\x20")  # int 20h, as DOS puts at the PSP's start
        chars = (" " + tail).encode("ascii") if tail else b""
        self.cpu.mem_write(base + 0x80, bytes([len(chars)]) + chars + b"\r")
        self.cpu.mem_write(base + 0x100, image)
        self.cpu.mem_write(0x449, bytes([3, 80, 0]))  # BIOS data: mode 3, 80 columns
        self.cpu.mem_write(0x484, bytes([24]))  # rows - 1
        for register in (x86.UC_X86_REG_CS, x86.UC_X86_REG_DS, x86.UC_X86_REG_ES, x86.UC_X86_REG_SS):
            self.cpu.reg_write(register, PSP)
        self.cpu.reg_write(x86.UC_X86_REG_SP, 0xFFFE)
        self.store = bytearray(struct.pack("<6Hi", 1, 1, 1999, 0, 0, 0, day_number(1, 1, 1999)))
        self.position = 0
        self.calls = []
        self.open_handles = set()
        self.exit_code = None
        self.counts = collections.Counter()
        self.cpu.hook_add(UC_HOOK_INTR, self.interrupt)
        self.cpu.hook_add(UC_HOOK_CODE, lambda cpu, address, size, _: self.counts.update((address,)))

    def run(self):
        self.cpu.emu_start(PSP * 16 + 0x100, 0, count=LIMIT)
        if self.exit_code is None:
            raise SystemExit("the program did not end")
        return self

    def reg(self, name):
        return self.cpu.reg_read(getattr(x86, "UC_X86_REG_" + name))

    def answer(self, carry=False, **registers):
        for name, value in registers.items():
            self.cpu.reg_write(getattr(x86, "UC_X86_REG_" + name.upper()), value)
        flags = self.reg("EFLAGS")
        self.cpu.reg_write(x86.UC_X86_REG_EFLAGS, flags | 1 if carry else flags & ~1)

    def name_at(self, segment, offset):
        raw = self.cpu.mem_read(segment * 16 + offset, 128)
        return bytes(raw).split(b"\0")[0].decode("latin-1").upper()

    def interrupt(self, cpu, number, _):
        ax, bx, cx, dx, ds = (self.reg(r) for r in ("AX", "BX", "CX", "DX", "DS"))
        ah, al = ax >> 8, ax & 0xFF
        self.calls.append(f"{number:02X}h {ah:02X}h" + (f"/{al:02X}h" if number == 0x21 and ah in (0x3D, 0x42, 0x43, 0x44) else ""))
        if number == 0x10:
            if ah == 0x0F:
                self.answer(ax=0x5003, bx=0)
            elif ah == 0x03:
                self.answer(cx=0x0607, dx=0)
            return
        if number != 0x21:
            return
        if ah == 0x30:
            self.answer(ax=0x0A07, bx=0, cx=0)  # DOS 7.10
        elif ah == 0x62:
            self.answer(bx=PSP)
        elif ah == 0x35:
            self.answer(es=0, bx=0)
        elif ah == 0x3D:
            name = self.name_at(ds, dx)
            if name == "DATETIME.Y2K":
                self.position = 0
                self.open_handles.add(STORE_HANDLE)
                self.answer(ax=STORE_HANDLE)
            elif name == "LPT1":
                self.open_handles.add(PRINTER_HANDLE)
                self.answer(ax=PRINTER_HANDLE)
            else:
                self.answer(True, ax=2)  # file not found
        elif ah == 0x3F:
            chunk = bytes(self.store[self.position:self.position + cx])
            self.cpu.mem_write(ds * 16 + dx, chunk)
            self.position += len(chunk)
            self.answer(ax=len(chunk))
        elif ah == 0x40:
            written = bytes(self.cpu.mem_read(ds * 16 + dx, cx))
            self.store[self.position:self.position + cx] = written
            self.position += cx
            if cx == 0:
                del self.store[self.position:]
            self.answer(ax=cx)
        elif ah == 0x42:
            self.position = {0: (cx << 16) | dx, 1: self.position, 2: len(self.store)}[al]
            self.answer(ax=self.position & 0xFFFF, dx=self.position >> 16)
        elif ah == 0x3E:
            self.open_handles.discard(bx)
            self.answer()
        elif ah == 0x2A:
            self.answer(ax=0x0002, cx=1999, dx=0x060F)  # Tuesday 15 June 1999
        elif ah == 0x2C:
            self.answer(cx=0x0C00, dx=0)
        elif ah == 0x43:
            self.answer(cx=7)
        elif ah == 0x44:
            self.answer(dx=0x80)  # a character device
        elif ah == 0x4C:
            self.exit_code = al
            cpu.emu_stop()
        else:
            self.answer()


def functions(elf):
    symbols = []
    listing = subprocess.run(["nm", "-C", "-n", elf], capture_output=True, text=True, check=True).stdout
    for line in listing.splitlines():
        parts = line.split(" ", 2)
        if len(parts) == 3 and parts[1] in "tTW":
            symbols.append((int(parts[0], 16), parts[2]))
    return symbols


def per_function(machine, symbols):
    starts = [address for address, _ in symbols]
    totals = collections.Counter()
    for address, count in machine.counts.items():
        i = bisect.bisect_right(starts, address - PSP * 16) - 1
        totals[symbols[i][1] if i >= 0 else "?"] += count
    return totals


def main():
    exe_path, elf, store_calls = sys.argv[1:4]
    exe = open(exe_path, "rb").read()
    image = exe[struct.unpack_from("<H", exe, 8)[0] * 16:]
    symbols = functions(elf)

    check = Machine(image, "DateChk").run()
    bare = Machine(image, "Bench").run()
    total = sum(check.counts.values())
    print(f"instructions of KARDOLEN DateChk with a store (80386, DOS and BIOS answered by the bench): "
          f"{total}; with a word it does not know (start-up and end alone): {sum(bare.counts.values())}")
    top = per_function(check, symbols).most_common(4)
    print("  most of them in: " + ", ".join(f"{name} {count}" for name, count in top))
    calls = collections.Counter(check.calls)
    print(f"  DOS and BIOS calls of DateChk: {len(check.calls)} "
          f"({', '.join(f'{call} x{n}' for call, n in sorted(calls.items()))}); exit code {check.exit_code}, "
          + (f"handles left open at the end: {sorted(check.open_handles)}" if check.open_handles
             else "no handle left open at the end"))
    if check.store != bytearray(struct.pack("<6Hi", 15, 6, 1999, 0, 0, 0, day_number(15, 6, 1999))):
        print(f"  the store was left as {check.store.hex(' ')}, not as the record of 15 June 1999")

    own = Machine(open(store_calls, "rb").read(), "DateChk").run()
    same = "the same calls in the same order" if own.calls == check.calls else \
        f"DIFFERENT calls: {own.calls} against KARDOLEN's {check.calls}"
    print(f"  STORE_CALLS.COM (the same DOS work and nothing else): {sum(own.counts.values())} instructions, {same}")


main()
