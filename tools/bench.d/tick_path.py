#!/usr/bin/env python3
"""Counts the instructions the on-screen clock's handler runs on a quiet tick and on a
redraw tick, by walking its path through the disassembly of KARDOLEN.elf: the timer entry
stub, ClockTick and what it calls. Branches are decided per function below (colour text
mode, eight clock cells, each retrace wait over at its first poll), so the redraw figure
is the least a redraw costs. Usage: tick_path.py <KARDOLEN.elf>"""
import re
import subprocess
import sys

elf = sys.argv[1]
symbols = {}
for line in subprocess.run(["nm", "-S", elf], capture_output=True, text=True).stdout.splitlines():
    parts = line.split()
    if len(parts) == 4:
        symbols[parts[3]] = (int(parts[0], 16), int(parts[1], 16))
    elif len(parts) == 3:
        symbols.setdefault(parts[2], (int(parts[0], 16), 0))
by_address = {address: name for name, (address, size) in symbols.items()}


def disassemble(name):
    start, size = symbols[name]
    if size == 0:  # an assembly label: up to the next symbol
        size = min(a for a in by_address if a > start) - start
    out = subprocess.run(["objdump", "-d", "-m", "i8086", "--no-show-raw-insn",
                          f"--start-address={start:#x}", f"--stop-address={start + size:#x}", elf],
                         capture_output=True, text=True).stdout
    code = []
    for line in out.splitlines():
        m = re.match(r"\s+([0-9a-f]+):\s+(\S+)\s*([^<]*)", line)
        if m:
            code.append((int(m.group(1), 16), m.group(2), m.group(3).strip()))
    return code


# Per function: how many times each loop runs, and which forward branches (by their order in
# the function, from 0) are taken.
POLICY = {
    "_Z13CStringLengthPKc": {"loops": 8, "taken": set()},
    "_ZN12_GLOBAL__N_116WriteDirectCharsEhhPKcthh": {"loops": 8, "taken": {0}},  # not mode 7
}


def walk(name, policy_override=None, depth=0):
    code = disassemble(name)
    index = {address: i for i, (address, _, _) in enumerate(code)}
    policy = policy_override or POLICY.get(name, {"loops": 1, "taken": set()})
    forward = [a for a, op, arg in code if op.startswith("j") and op not in ("jmp", "jmpw", "ljmpw")
               and arg and int(arg.split()[0], 16) > a]
    evaluations = {}
    count = 0
    i = 0
    while i < len(code):
        address, op, arg = code[i]
        count += 1
        if op in ("ret", "retl", "retw", "iret", "ljmpw") or op.startswith("ljmp"):
            return count
        if op in ("calll", "callw", "call") and arg and arg[0] in "0123456789abcdef":
            count += walk(by_address[int(arg.split()[0], 16)], depth=depth + 1)
        elif op.startswith("call"):  # through a pointer: the tick handler
            count += walk(TARGET_OF_INDIRECT_CALL, depth=depth + 1)
        elif op in ("jmp", "jmpw"):
            i = index[int(arg.split()[0], 16)]
            continue
        elif op.startswith("j"):
            target = int(arg.split()[0], 16)
            if target < address:
                taken = False  # a poll that finds its condition at once
            else:
                n = evaluations[address] = evaluations.get(address, 0) + 1
                loop_exit = any(op2 == "jmp" and int(arg2.split()[0], 16) <= address
                                for a2, op2, arg2 in code if address < a2 < target)
                if loop_exit:
                    taken = n > policy["loops"]
                else:
                    taken = forward.index(address) in policy["taken"]
            if taken:
                i = index[target]
                continue
        i += 1
    return count


TARGET_OF_INDIRECT_CALL = "_Z9ClockTickv"
stub = "kardolen_tick_entry"
TICK_POLICY_QUIET = {"loops": 1, "taken": {0}}
POLICY["_Z9ClockTickv"] = TICK_POLICY_QUIET
quiet = walk(stub, {"loops": 1, "taken": set()})
POLICY["_Z9ClockTickv"] = {"loops": 1, "taken": set()}
redraw = walk(stub, {"loops": 1, "taken": set()})
print(f"clock handler instructions, quiet tick: {quiet} (timer entry stub and ClockTick's countdown)")
print(f"clock handler instructions, redraw tick: {redraw} (at least: eight cells, each retrace wait over at its first poll)")
