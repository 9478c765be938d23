# KARDOLEN.EXE in the DOS configuration (cmake/dos-toolchain.cmake): the core and
# src/platform/dos built for 16-bit real mode with the machine's g++ (-m16) and binutils,
# linked by a script that also writes the MZ header, which the host's mzcheck checks.
if(NOT KARDOLEN_MZCHECK)
  message(FATAL_ERROR "the DOS build is made by the host build (cmake -S . -B build), which "
    "passes it KARDOLEN_MZCHECK, the header check")
endif()
if(NOT EXISTS "${KARDOLEN_PACKED_TEXT_TABLES}")
  message(FATAL_ERROR "KARDOLEN_PACKED_TEXT_TABLES (the packed texts the host build makes) is "
    "missing: ${KARDOLEN_PACKED_TEXT_TABLES}")
endif()
set(KARDOLEN_EXE_DIR ${CMAKE_BINARY_DIR} CACHE PATH "Where KARDOLEN.EXE goes")

# Only the toolchain file's flags: whatever a build type or the environment would add is
# the host's.
set(CMAKE_BUILD_TYPE "")
foreach(config "" _DEBUG _RELEASE _RELWITHDEBINFO _MINSIZEREL)
  set(CMAKE_CXX_FLAGS${config} "")
endforeach()

file(GLOB KARDOLEN_DOS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/dos/*.cpp)
file(GLOB KARDOLEN_DOS_ASM CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/dos/*.s)
set(KARDOLEN_DOS_LINKER_SCRIPT ${CMAKE_SOURCE_DIR}/src/platform/dos/kardolen.ld)
# The size limits the script includes.
set(KARDOLEN_DOS_LIMITS ${CMAKE_SOURCE_DIR}/src/platform/dos/limits.ld)
# Read by the assembler ahead of the compiled code at the join: the calls in their short
# form (see the file).
set(KARDOLEN_DOS_SHORT_CALLS ${CMAKE_SOURCE_DIR}/src/platform/dos/short_calls.inc)
set(KARDOLEN_DOS_COMPILE_FLAGS ${KARDOLEN_DOS_FLAGS} ${KARDOLEN_DOS_EXTRA_FLAGS})

find_program(KARDOLEN_AS as REQUIRED)
find_program(KARDOLEN_LD ld REQUIRED)
find_program(KARDOLEN_OBJCOPY objcopy REQUIRED)

add_library(kardolen_dos_objects OBJECT ${KARDOLEN_CORE_SOURCES} ${KARDOLEN_DOS_SOURCES}
  ${KARDOLEN_PACKED_TEXT_TABLES})
target_include_directories(kardolen_dos_objects PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(kardolen_dos_objects PRIVATE ${KARDOLEN_DOS_COMPILE_FLAGS})

set(KARDOLEN_DOS_ASM_OBJECTS)
foreach(source ${KARDOLEN_DOS_ASM})
  get_filename_component(name ${source} NAME_WE)
  set(object ${CMAKE_BINARY_DIR}/${name}.o)
  add_custom_command(
    OUTPUT ${object}
    COMMAND ${KARDOLEN_AS} --32 -o ${object} ${source}
    DEPENDS ${source}
    COMMENT "Assembling ${name}.s (16-bit)")
  list(APPEND KARDOLEN_DOS_ASM_OBJECTS ${object})
endforeach()

# Links the objects of `objects` and the start-up into the MZ executable `exe`, and
# checks its header.
function(kardolen_link_dos_exe exe objects)
  get_filename_component(stem ${exe} NAME_WE)
  set(elf ${CMAKE_BINARY_DIR}/${stem}.elf)
  set(joined ${CMAKE_BINARY_DIR}/${stem}.lto.o)
  add_custom_command(
    OUTPUT ${exe}
    COMMAND ${CMAKE_CXX_COMPILER} ${KARDOLEN_DOS_COMPILE_FLAGS} ${KARDOLEN_DOS_JOIN_FLAGS}
            -Wa,${KARDOLEN_DOS_SHORT_CALLS} -o ${joined} $<TARGET_OBJECTS:${objects}>
    COMMAND ${KARDOLEN_LD} -m elf_i386 --gc-sections --orphan-handling=error --no-warn-rwx-segments
            -L ${CMAKE_SOURCE_DIR}/src/platform/dos -T ${KARDOLEN_DOS_LINKER_SCRIPT} -Map=${CMAKE_BINARY_DIR}/${stem}.map
            -o ${elf} ${KARDOLEN_DOS_ASM_OBJECTS} ${joined}
    COMMAND ${KARDOLEN_OBJCOPY} -O binary ${elf} ${exe}.tmp
    COMMAND ${KARDOLEN_MZCHECK} ${exe}.tmp
    COMMAND ${CMAKE_COMMAND} -E rename ${exe}.tmp ${exe}
    DEPENDS ${KARDOLEN_DOS_ASM_OBJECTS} $<TARGET_OBJECTS:${objects}>
            ${KARDOLEN_DOS_LINKER_SCRIPT} ${KARDOLEN_DOS_LIMITS} ${KARDOLEN_DOS_SHORT_CALLS}
            ${KARDOLEN_MZCHECK} ${objects}
    COMMAND_EXPAND_LISTS
    COMMENT "Linking ${stem}.EXE")
endfunction()

set(KARDOLEN_EXE ${KARDOLEN_EXE_DIR}/KARDOLEN.EXE)
kardolen_link_dos_exe(${KARDOLEN_EXE} kardolen_dos_objects)
add_custom_target(kardolen_exe ALL DEPENDS ${KARDOLEN_EXE})

# PROBE.EXE: the DOS platform alone under a small driver that exercises one service per
# command word, for the checks of tests/dos/probe.test.mjs.
file(GLOB KARDOLEN_COMMON_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/common/*.cpp)
add_library(kardolen_probe_objects OBJECT
  ${KARDOLEN_COMMON_SOURCES} ${KARDOLEN_DOS_SOURCES} ${CMAKE_SOURCE_DIR}/tests/dos/probe/probe.cpp)
target_include_directories(kardolen_probe_objects PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(kardolen_probe_objects PRIVATE ${KARDOLEN_DOS_COMPILE_FLAGS})
kardolen_link_dos_exe(${KARDOLEN_EXE_DIR}/PROBE.EXE kardolen_probe_objects)
add_custom_target(dos_probe ALL DEPENDS ${KARDOLEN_EXE_DIR}/PROBE.EXE)

