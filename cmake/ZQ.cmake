# Helpers that keep each library and its tests to a few lines.
#
#   zq_library(NAME [DEPS a b ...] [SYSTEM_DEPS x y ...])
#     A static library from every *.cpp / *.c in the current folder (not its
#     sub-folders). Headers are included as "<folder under lib>/<file>.h".
#   zq_tests(NAME [DEPS ...])
#     One GoogleTest program from tests/*.cpp beside the library, registered
#     with CTest test by test.
#   zq_bench(NAME SOURCES ... DEPS ...), zq_fuzz(NAME SOURCES ... DEPS ...)

set(ZQ_WARNINGS -Wall -Wextra)

if(ZQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZQ_TSAN)
  add_compile_options(-fsanitize=thread)
  add_link_options(-fsanitize=thread)
endif()
if(ZQ_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(zq_library name)
  cmake_parse_arguments(A "" "" "DEPS;SYSTEM_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/lib)
  target_compile_options(${name} PRIVATE ${ZQ_WARNINGS})
  target_link_libraries(${name} PUBLIC ${A_DEPS} ${A_SYSTEM_DEPS})
  set_property(GLOBAL APPEND PROPERTY ZQ_LIBRARIES ${name})
endfunction()

# Helpers shared by the test programs of every folder.
if(ZQ_TESTS AND NOT TARGET zq_test_support)
  add_library(zq_test_support INTERFACE)
  target_include_directories(zq_test_support INTERFACE ${PROJECT_SOURCE_DIR}/tests/support)
endif()

function(zq_tests lib)
  if(NOT ZQ_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(exe ${lib}_tests)
  add_executable(${exe} ${srcs})
  target_compile_options(${exe} PRIVATE ${ZQ_WARNINGS})
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(${exe} PRIVATE ${lib} ${A_DEPS} zq_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ZQ_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
endfunction()

function(zq_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${ZQ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

function(zq_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY ZQ_FUZZERS ${name})
endfunction()
