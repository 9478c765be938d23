# KARDOLEN.EXE: the core and src/platform/dos built for 16-bit real mode with the
# machine's g++ (-m16) and binutils, linked by a script that also writes the MZ header.
file(GLOB KARDOLEN_DOS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/dos/*.cpp)
file(GLOB KARDOLEN_DOS_ASM CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/dos/*.s)
set(KARDOLEN_DOS_LINKER_SCRIPT ${CMAKE_SOURCE_DIR}/src/platform/dos/kardolen.ld)

find_program(KARDOLEN_AS as REQUIRED)
find_program(KARDOLEN_LD ld REQUIRED)
find_program(KARDOLEN_OBJCOPY objcopy REQUIRED)

# -Oz and -fno-inline-functions-called-once instead of -Os: about 1 KB less, and the PSP,
# image, data and the 16 KB stack share one 64 KB segment.
set(KARDOLEN_DOS_FLAGS
  -m16 -march=i386 -Oz -fno-inline-functions-called-once -mregparm=3 -msoft-float -ffreestanding -nostdlib
  -fno-exceptions -fno-rtti -fno-pic -fno-pie -fno-asynchronous-unwind-tables
  -fno-unwind-tables -fno-stack-protector -fno-threadsafe-statics -fno-use-cxa-atexit
  -fno-tree-loop-distribute-patterns -fno-builtin -mpreferred-stack-boundary=2
  -fomit-frame-pointer --param=min-pagesize=0 -ffunction-sections -fdata-sections
  -std=c++17 -g0 -U_FORTIFY_SOURCE -Wall -Wextra)
# Link-time optimisation saves another 600 bytes or so; the objects are joined into one
# ordinary relocatable object (g++ -r) before ld links it with the script.
set(KARDOLEN_DOS_LTO_FLAGS -flto -flinker-output=nolto-rel)

# The build type's flags (-O2 -g ...) are the host's; the DOS objects take only their own.
add_library(kardolen_dos_objects OBJECT ${KARDOLEN_CORE_SOURCES} ${KARDOLEN_DOS_SOURCES})
target_include_directories(kardolen_dos_objects PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(kardolen_dos_objects PRIVATE ${KARDOLEN_DOS_FLAGS} -flto)
set_target_properties(kardolen_dos_objects PROPERTIES
  CXX_EXTENSIONS OFF POSITION_INDEPENDENT_CODE OFF)

set(KARDOLEN_DOS_ASM_OBJECTS)
foreach(source ${KARDOLEN_DOS_ASM})
  get_filename_component(name ${source} NAME_WE)
  set(object ${CMAKE_BINARY_DIR}/dos/${name}.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dos
    COMMAND ${KARDOLEN_AS} --32 -o ${object} ${source}
    DEPENDS ${source}
    COMMENT "Assembling ${name}.s (16-bit)")
  list(APPEND KARDOLEN_DOS_ASM_OBJECTS ${object})
endforeach()

# The header check, a host program.
add_executable(mzcheck ${CMAKE_SOURCE_DIR}/tools/mzcheck.cpp)

# Links the objects of `objects` and the start-up into the MZ executable `exe`, and
# checks its header.
function(kardolen_link_dos_exe exe objects)
  get_filename_component(stem ${exe} NAME_WE)
  set(elf ${CMAKE_BINARY_DIR}/dos/${stem}.elf)
  set(joined ${CMAKE_BINARY_DIR}/dos/${stem}.lto.o)
  add_custom_command(
    OUTPUT ${exe}
    COMMAND ${CMAKE_CXX_COMPILER} ${KARDOLEN_DOS_FLAGS} ${KARDOLEN_DOS_LTO_FLAGS} -r
            -o ${joined} $<TARGET_OBJECTS:${objects}>
    COMMAND ${KARDOLEN_LD} -m elf_i386 --gc-sections --orphan-handling=error --no-warn-rwx-segments
            -T ${KARDOLEN_DOS_LINKER_SCRIPT} -Map=${CMAKE_BINARY_DIR}/dos/${stem}.map
            -o ${elf} ${KARDOLEN_DOS_ASM_OBJECTS} ${joined}
    COMMAND ${KARDOLEN_OBJCOPY} -O binary ${elf} ${exe}.tmp
    COMMAND $<TARGET_FILE:mzcheck> ${exe}.tmp
    COMMAND ${CMAKE_COMMAND} -E rename ${exe}.tmp ${exe}
    DEPENDS ${KARDOLEN_DOS_ASM_OBJECTS} $<TARGET_OBJECTS:${objects}>
            ${KARDOLEN_DOS_LINKER_SCRIPT} mzcheck ${objects}
    COMMAND_EXPAND_LISTS
    COMMENT "Linking ${stem}.EXE")
endfunction()

set(KARDOLEN_EXE ${CMAKE_BINARY_DIR}/KARDOLEN.EXE)
kardolen_link_dos_exe(${KARDOLEN_EXE} kardolen_dos_objects)
add_custom_target(kardolen_exe ALL DEPENDS ${KARDOLEN_EXE})

# PROBE.EXE (not built by default): the DOS platform alone under a small driver that
# exercises one service per command word, for the checks in tools/dos-smoke.
file(GLOB KARDOLEN_COMMON_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/common/*.cpp)
add_library(kardolen_probe_objects OBJECT EXCLUDE_FROM_ALL
  ${KARDOLEN_COMMON_SOURCES} ${KARDOLEN_DOS_SOURCES} ${CMAKE_SOURCE_DIR}/tools/dos-smoke/probe.cpp)
target_include_directories(kardolen_probe_objects PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(kardolen_probe_objects PRIVATE ${KARDOLEN_DOS_FLAGS} -flto)
set_target_properties(kardolen_probe_objects PROPERTIES
  CXX_EXTENSIONS OFF POSITION_INDEPENDENT_CODE OFF)
kardolen_link_dos_exe(${CMAKE_BINARY_DIR}/PROBE.EXE kardolen_probe_objects)
add_custom_target(dos_probe DEPENDS ${CMAKE_BINARY_DIR}/PROBE.EXE)

# textpack (not built by default) packs the long texts; `textpack_update` rewrites
# src/screen/packed_text_tables.cpp from the readable tables after a text has changed.
add_executable(textpack EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/textpack.cpp)
target_include_directories(textpack PRIVATE ${CMAKE_SOURCE_DIR}/src)
add_custom_target(textpack_update
  COMMAND textpack ${CMAKE_SOURCE_DIR}/src/screen/packed_text_tables.cpp
  COMMENT "Packing the long texts into src/screen/packed_text_tables.cpp")

# The menu drawn from the splash on the simulated PC, measured by tools/bench under
# callgrind (not built by default); the wrapped operations are BIOS calls on the real PC.
add_executable(menu_draw EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/bench.d/menu_draw.cpp)
target_link_libraries(menu_draw PRIVATE kardolen_sim)
target_link_options(menu_draw PRIVATE -Wl,--wrap=_Z17SetHardwareCursorhh
  -Wl,--wrap=_Z16ReadCharAtCursorv -Wl,--wrap=_Z14SetCursorShapet)
