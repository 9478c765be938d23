# The DOS configuration (build/dos): KARDOLEN.EXE from the machine's g++ and binutils,
# generating 16-bit real-mode code for an 80386 or later. Nothing of the host build
# reaches these objects: no build type, no CXXFLAGS, no language standard of CMake's; the
# compile flags are exactly KARDOLEN_DOS_FLAGS (the platform's own) followed by
# KARDOLEN_DOS_EXTRA_FLAGS (size and warnings).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
set(CMAKE_CXX_COMPILER g++)
# Nothing can be linked without the project's own start-up and linker script.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
unset(ENV{CXXFLAGS})
set(KARDOLEN_DOS ON)

# What 16-bit real mode needs of g++: no run-time library, no exceptions or RTTI, no
# unwind tables, no position independence, DS = ES = SS (src/platform/dos/startup.s and
# kardolen.ld make the one 64 KB segment that holds it).
set(KARDOLEN_DOS_FLAGS
  -m16 -march=i386 -Os -mregparm=3 -msoft-float -ffreestanding -nostdlib
  -fno-exceptions -fno-rtti -fno-pic -fno-pie -fno-asynchronous-unwind-tables
  -fno-unwind-tables -fno-stack-protector -fno-threadsafe-statics -fno-use-cxa-atexit
  -fno-tree-loop-distribute-patterns -fno-builtin -mpreferred-stack-boundary=2
  -fomit-frame-pointer --param=min-pagesize=0 -ffunction-sections -fdata-sections -std=c++17)

set(KARDOLEN_DOS_EXTRA_FLAGS
  # -Oz after -Os (the last -O counts), with no inlining of functions called once: about
  # 1 KB less, so that the PSP, image, data and the 16 KB stack share one 64 KB segment.
  -Oz -fno-inline-functions-called-once
  # Data aligned only as the i386 ABI asks, not to 32 bytes for arrays of 32 bytes or more:
  # about 600 bytes less of padding between the tables and texts.
  -malign-data=abi
  # Functions with arguments on the stack remove them themselves (ret n): one instruction
  # at each call site less, about 200 bytes. The assembly stubs call only functions
  # without stack arguments.
  -mrtd
  # No hoisting of loop invariants and no if-conversion: in 16-bit code with 32-bit
  # registers the longer live ranges and branch-free sequences cost more bytes than the
  # branches they replace (about 60 bytes less).
  -fno-tree-loop-im -fno-if-conversion -fno-if-conversion2
  # Link-time optimisation: about 600 bytes less; see KARDOLEN_DOS_JOIN_FLAGS.
  -flto
  # No debug sections: the image is the flat binary objcopy makes of the ELF.
  -g0
  # The warnings of the host build, for the code only this build compiles.
  -Wall -Wextra)

# Joining the LTO objects into one ordinary relocatable object (g++ -r), which ld then
# links with the script.
set(KARDOLEN_DOS_JOIN_FLAGS -flto -flinker-output=nolto-rel -r)
