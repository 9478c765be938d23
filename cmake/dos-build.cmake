# The DOS build as a configuration of its own in build/dos, with cmake/dos-toolchain.cmake,
# made by every build of the host configuration; it writes KARDOLEN.EXE (and PROBE.EXE of
# the platform checks) into this build folder, and its compile_commands.json holds the DOS
# objects alone.
include(ExternalProject)

# The header check, a host program the DOS build runs on each EXE it links.
add_executable(mzcheck ${CMAKE_SOURCE_DIR}/tools/mzcheck.cpp)

ExternalProject_Add(kardolen_dos
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/dos
  CMAKE_ARGS
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/dos-toolchain.cmake
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    -DKARDOLEN_MZCHECK=$<TARGET_FILE:mzcheck>
    -DKARDOLEN_EXE_DIR=${CMAKE_BINARY_DIR}
    -DKARDOLEN_PACKED_TEXT_TABLES=${KARDOLEN_PACKED_TEXT_TABLES}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  DEPENDS mzcheck kardolen_packed_texts
  BUILD_BYPRODUCTS ${CMAKE_BINARY_DIR}/KARDOLEN.EXE ${CMAKE_BINARY_DIR}/PROBE.EXE)
