# The core on the simulated PC, and the host tests.
file(GLOB KARDOLEN_SIM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/sim/*.cpp)

include(cmake/packed_texts.cmake)
add_library(kardolen_sim STATIC ${KARDOLEN_CORE_SOURCES} ${KARDOLEN_SIM_SOURCES}
  $<TARGET_OBJECTS:kardolen_packed_texts>)
target_include_directories(kardolen_sim PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(kardolen_sim PRIVATE -Wall -Wextra)

# GoogleTest is looked for at every configure: once installed it is found, whatever an
# earlier configure without it left in the cache. Without it there is no host test target,
# and `ctest --no-tests=error` (make test) fails.
file(GLOB KARDOLEN_HOST_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/host/*.cpp)
find_package(GTest QUIET)
if(KARDOLEN_HOST_TESTS AND NOT GTest_FOUND)
  message(STATUS "GoogleTest not found: no host tests (make test installs it)")
endif()
if(KARDOLEN_HOST_TESTS AND GTest_FOUND)
  enable_testing()
  add_executable(host_tests ${KARDOLEN_HOST_TESTS})
  target_include_directories(host_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/host)
  target_compile_definitions(host_tests PRIVATE
    KARDOLEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KARDOLEN_BUILD_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(host_tests PRIVATE kardolen_sim GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(host_tests DISCOVERY_TIMEOUT 60)
endif()

# The menu drawn from the splash on the simulated PC, measured by tools/bench under
# callgrind (not built by default); the wrapped operations are BIOS calls on the real PC.
add_executable(menu_draw EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/bench.d/menu_draw.cpp)
target_link_libraries(menu_draw PRIVATE kardolen_sim)
target_link_options(menu_draw PRIVATE -Wl,--wrap=_Z17SetHardwareCursorhh
  -Wl,--wrap=_Z16ReadCharAtCursorv -Wl,--wrap=_Z14SetCursorShapet)
