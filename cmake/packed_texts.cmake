# The packed long texts are made by the build: textpack, a host program, packs the readable
# tables beside the screens into packed_text_tables.cpp in the build folder. One target
# alone, kardolen_packed_texts, makes and compiles it (two targets with the same generated
# file could write it at once in a parallel build); the simulated PC and the fuzzers take
# its object, and the DOS build compiles the file itself (KARDOLEN_PACKED_TEXT_TABLES).
add_executable(textpack ${CMAKE_SOURCE_DIR}/tools/textpack.cpp)
target_include_directories(textpack PRIVATE ${CMAKE_SOURCE_DIR}/src)

set(KARDOLEN_PACKED_TEXT_TABLES ${CMAKE_BINARY_DIR}/generated/packed_text_tables.cpp)
add_custom_command(
  OUTPUT ${KARDOLEN_PACKED_TEXT_TABLES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND textpack ${KARDOLEN_PACKED_TEXT_TABLES}
  DEPENDS textpack
  COMMENT "Packing the long texts")
add_library(kardolen_packed_texts OBJECT ${KARDOLEN_PACKED_TEXT_TABLES})
target_include_directories(kardolen_packed_texts PRIVATE ${CMAKE_SOURCE_DIR}/src)
