# The packed long texts are made by the build: textpack, a host program, packs the readable
# tables beside the screens into packed_text_tables.cpp in the build folder, which the
# simulated PC, the fuzzers and (through KARDOLEN_PACKED_TEXT_TABLES) the DOS build compile.
add_executable(textpack ${CMAKE_SOURCE_DIR}/tools/textpack.cpp)
target_include_directories(textpack PRIVATE ${CMAKE_SOURCE_DIR}/src)

set(KARDOLEN_PACKED_TEXT_TABLES ${CMAKE_BINARY_DIR}/generated/packed_text_tables.cpp)
add_custom_command(
  OUTPUT ${KARDOLEN_PACKED_TEXT_TABLES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND textpack ${KARDOLEN_PACKED_TEXT_TABLES}
  DEPENDS textpack
  COMMENT "Packing the long texts")
add_custom_target(packed_text_tables DEPENDS ${KARDOLEN_PACKED_TEXT_TABLES})
