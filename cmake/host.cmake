# The core on the simulated PC, and the host tests.
file(GLOB KARDOLEN_SIM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/sim/*.cpp)

add_library(kardolen_sim STATIC ${KARDOLEN_CORE_SOURCES} ${KARDOLEN_SIM_SOURCES})
target_include_directories(kardolen_sim PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(kardolen_sim PRIVATE -Wall -Wextra)

file(GLOB KARDOLEN_HOST_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/host/*.cpp)
if(KARDOLEN_HOST_TESTS)
  find_package(GTest REQUIRED)
  enable_testing()
  add_executable(host_tests ${KARDOLEN_HOST_TESTS})
  target_include_directories(host_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/host)
  target_compile_definitions(host_tests PRIVATE
    KARDOLEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KARDOLEN_BUILD_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(host_tests PRIVATE kardolen_sim GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(host_tests DISCOVERY_TIMEOUT 60)
endif()
