# libFuzzer targets, built with clang (-DKARDOLEN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++):
# the core and the simulated PC under ASan and UBSan, one executable per input the
# program takes from outside.
file(GLOB KARDOLEN_SIM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/sim/*.cpp)
set(KARDOLEN_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

include(cmake/packed_texts.cmake)
add_library(kardolen_sim_fuzz STATIC ${KARDOLEN_CORE_SOURCES} ${KARDOLEN_SIM_SOURCES}
  $<TARGET_OBJECTS:kardolen_packed_texts>)
target_include_directories(kardolen_sim_fuzz PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(kardolen_sim_fuzz PUBLIC ${KARDOLEN_SANITIZE} -fsanitize=fuzzer-no-link -g -O1)
target_link_options(kardolen_sim_fuzz PUBLIC ${KARDOLEN_SANITIZE})

file(GLOB KARDOLEN_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
foreach(source ${KARDOLEN_FUZZ_TARGETS})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE kardolen_sim_fuzz)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()
