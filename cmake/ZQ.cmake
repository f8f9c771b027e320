# Helpers that keep each library and its tests to a few lines.
#
#   zq_library(NAME [AUTOMOC] [DEPS a b ...] [SYSTEM_DEPS x y ...])
#     A library from every *.cpp / *.c in the current folder (not its
#     sub-folders), static but with ZQ_SHARED_LIBS; AUTOMOC runs moc on it.
#     Headers are included as "<folder under lib>/<file>.h".
#   zq_tests(NAME [DEPS ...])
#     One GoogleTest program from tests/*.cpp beside the library, registered
#     with CTest in shards (zq_gtest).
#   zq_bench(NAME SOURCES ... DEPS ...), zq_fuzz(NAME SOURCES ... DEPS ...)

set(ZQ_WARNINGS -Wall -Wextra)

# The sanitizer tree's test programs and harnesses each carried a copy of
# every library they link: most of that tree's disk. There the libraries are
# shared. Libraries that call each other are one shared library each group.
option(ZQ_SHARED_LIBS "Build the project's libraries as shared libraries" OFF)
set(ZQ_LIBRARY_KIND STATIC)
set(ZQ_SHARED_GROUPS zqbase zqguiflow)
set(ZQ_SHARED_GROUP_zqbase jlib oswrap dbgc)
set(ZQ_SHARED_GROUP_zqguiflow TavrinGUIEntry TavrinGUIService TavrinGUIEffect)
if(ZQ_SHARED_LIBS)
  set(ZQ_LIBRARY_KIND SHARED)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
# out = the shared group NAME belongs to, or "" (none, or static libraries).
function(zq_shared_group out name)
  set(found "")
  if(ZQ_SHARED_LIBS)
    foreach(g IN LISTS ZQ_SHARED_GROUPS)
      if(name IN_LIST ZQ_SHARED_GROUP_${g})
        set(found ${g})
      endif()
    endforeach()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
# zq_add_library(NAME SOURCES... DEPS...): NAME's library. A member of a
# group is its objects (NAME_objects), and under its own name the group; the
# group's shared library is made with its last member, and links what its
# members link but each other.
function(zq_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  zq_shared_group(group ${name})
  if(NOT group)
    add_library(${name} ${ZQ_LIBRARY_KIND} ${A_SOURCES})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    return()
  endif()
  set(deps ${A_DEPS})
  if(deps)
    list(REMOVE_ITEM deps ${ZQ_SHARED_GROUP_${group}})
  endif()
  add_library(${name}_objects OBJECT ${A_SOURCES})
  target_link_libraries(${name}_objects PUBLIC ${deps})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${group})
  set_property(GLOBAL APPEND PROPERTY ZQ_GROUP_OBJECTS_${group} ${name}_objects)
  set_property(GLOBAL APPEND PROPERTY ZQ_GROUP_DEPS_${group} ${deps})
  get_property(objects GLOBAL PROPERTY ZQ_GROUP_OBJECTS_${group})
  list(LENGTH objects made)
  list(LENGTH ZQ_SHARED_GROUP_${group} wanted)
  if(made EQUAL wanted)
    set(sources "")
    foreach(o IN LISTS objects)
      list(APPEND sources $<TARGET_OBJECTS:${o}>)
    endforeach()
    add_library(${group} SHARED ${sources})
    target_include_directories(${group} PUBLIC ${PROJECT_SOURCE_DIR}/lib)
    get_property(all_deps GLOBAL PROPERTY ZQ_GROUP_DEPS_${group})
    target_link_libraries(${group} PUBLIC ${all_deps})
  endif()
endfunction()

# lld links the test programs several times faster than the default linker,
# and linking is most of a build whose objects come from the compiler cache.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ZQ_HAVE_LLD)
if(ZQ_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# A test program starts once per shard: as a position-dependent executable
# it has no relocations to apply at start, which was a third of the start-up
# of a large test program under the address sanitizer. The thread sanitizer
# keeps its default; the editor itself stays position independent.
check_linker_flag(CXX -no-pie ZQ_HAVE_NO_PIE)
set(ZQ_TEST_LINK_OPTIONS "")
if(ZQ_HAVE_NO_PIE AND NOT ZQ_TSAN)
  set(ZQ_TEST_LINK_OPTIONS -no-pie)
endif()

# moc reads only a target's own sources and headers (nothing here generates
# a header): it need not wait for the libraries the target links, which put
# every library's moc run on the longest road of a build from the cache.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# Most of a source's compile time is spent on the headers it includes (Qt,
# GoogleTest, the tree); a batch of sources compiled as one file reads them
# once. Names private to a source must therefore be unique in its folder.
set(ZQ_UNITY_BATCH 8 CACHE STRING "Sources compiled together in a unity build")
if(ZQ_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${ZQ_UNITY_BATCH})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A batch file includes the sources, so GCC takes their private types
    # for types of an included header.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
endif()

if(ZQ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ZQ_TSAN)
  add_compile_options(-fsanitize=thread)
  add_link_options(-fsanitize=thread)
endif()
# The harnesses are built in the sanitizer tree beside the tests: the
# libraries are compiled once for both, with coverage for the fuzzer (which
# the test programs do without: the sanitizer runtime answers its hooks).
set(ZQ_FUZZ_COVERAGE "")
if(ZQ_FUZZ)
  set(ZQ_FUZZ_COVERAGE -fsanitize=fuzzer-no-link)
  if(NOT ZQ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# Libraries compiled file by file in a unity build too: a source of the
# base libraries that misses an include its batch happened to provide
# shows there.
set(ZQ_FILE_BY_FILE "" CACHE STRING "Libraries compiled file by file in a unity build")

function(zq_library name)
  cmake_parse_arguments(A "AUTOMOC" "" "DEPS;SYSTEM_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  zq_add_library(${name} SOURCES ${srcs} DEPS ${A_DEPS} ${A_SYSTEM_DEPS})
  zq_shared_group(group ${name})
  set(target ${name})
  if(group)
    set(target ${name}_objects)  # the sources' own target
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/lib)
  target_compile_options(${target} PRIVATE ${ZQ_WARNINGS} ${ZQ_FUZZ_COVERAGE})
  if(A_AUTOMOC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
  if(name IN_LIST ZQ_FILE_BY_FILE)
    set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
  endif()
  set_property(GLOBAL APPEND PROPERTY ZQ_LIBRARIES ${name})
  # Which library a "<folder>/<file>.h" include belongs to (see zq_fuzz).
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/lib ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL PROPERTY ZQ_LIBRARY_OF_${folder} ${name})
endfunction()

# out = the libraries of the "<folder>/<file>.h" includes of the given
# sources (a header in a sub-folder, such as "X/tests/Y.h", belongs to the
# library of the nearest folder above it).
function(zq_libraries_included out)
  set(libs "")
  set(pending ${ARGN})
  set(seen "")
  # Headers beside a source (quoted, found relative to it) count as part of
  # it: their includes are followed too.
  while(pending)
    list(POP_FRONT pending src)
    get_filename_component(src "${src}" ABSOLUTE)
    if(src IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${src}")
    get_filename_component(here "${src}" DIRECTORY)
    file(STRINGS ${src} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" header "${line}")
      if(EXISTS "${here}/${header}")
        list(APPEND pending "${here}/${header}")
        continue()
      endif()
      get_filename_component(folder "${header}" DIRECTORY)
      while(folder)
        get_property(lib GLOBAL PROPERTY ZQ_LIBRARY_OF_${folder})
        if(lib)
          list(APPEND libs ${lib})
          break()
        endif()
        get_filename_component(folder "${folder}" DIRECTORY)
      endwhile()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES libs)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# Helpers shared by the test programs of every folder.
if(ZQ_TESTS AND NOT TARGET zq_test_support)
  add_library(zq_test_support INTERFACE)
  target_include_directories(zq_test_support INTERFACE ${PROJECT_SOURCE_DIR}/tests/support)
endif()

# zq_tests(LIB [SHARDS n] [DEPS ...]): LIB's tests/*.cpp as LIB_tests, with
# zq_gtest's shards (SHARDS where a parameterised test makes many tests of
# one TEST line).
function(zq_tests lib)
  if(NOT ZQ_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "SHARDS" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(exe ${lib}_tests)
  add_executable(${exe} ${srcs})
  target_compile_options(${exe} PRIVATE ${ZQ_WARNINGS})
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_link_libraries(${exe} PRIVATE ${lib} ${A_DEPS} zq_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  set(shards "")
  if(A_SHARDS)
    set(shards SHARDS ${A_SHARDS})
  endif()
  zq_gtest(${exe} ${shards} ENVIRONMENT "ZQ_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
endfunction()

# zq_gtest(PROGRAM [SHARDS n] [ENVIRONMENT NAME=VALUE ...])
#   Registers a GoogleTest program with CTest as shards of about
#   ZQ_TEST_SHARD_SIZE tests each (counted from the TEST lines of its
#   sources), run by tests/gtest_shard.sh. A process per test cost more than
#   the tests themselves, above all under the sanitizers. SHARDS sets the
#   number where a parameterised test makes many tests of one TEST line.
#   Test programs carry line tables only in RelWithDebInfo: full debug info
#   was about 40% of their compile time; backtraces keep file and line. Their
#   own code is not optimised (-O0): -O1 cost a fifth more compile time for
#   drivers that only call the libraries, which stay optimised and are what
#   the tests exercise.
set(ZQ_TEST_SHARD_SIZE 12 CACHE STRING "About how many tests CTest runs in one process")
# Beside its shards each program runs whole once, shuffled and twice over
# (tests/gtest_whole.sh, CTest label "whole"): the shards alone would not
# show a test that depends on what another left behind in the process.
if(ZQ_SANITIZE)
  set(zq_whole_default OFF)
else()
  set(zq_whole_default ON)
endif()
option(ZQ_WHOLE_RUNS "Run every test program whole, shuffled and repeated, beside its shards" ${zq_whole_default})
# The whole run never runs beside its own program's shards (LOCKS: the
# shards' locks): tests that take loopback addresses and ports of their own
# would meet themselves.
function(zq_gtest_whole exe)
  cmake_parse_arguments(A "" "" "ENVIRONMENT;LOCKS" ${ARGN})
  if(NOT ZQ_WHOLE_RUNS)
    return()
  endif()
  add_test(NAME ${exe}.whole COMMAND bash ${PROJECT_SOURCE_DIR}/tests/gtest_whole.sh $<TARGET_FILE:${exe}>)
  # A whole run is the program twice over, and four times when a failure is
  # replayed: more than the time-out of one shard.
  set_tests_properties(${exe}.whole PROPERTIES LABELS whole ENVIRONMENT "${A_ENVIRONMENT}" TIMEOUT 900)
  if(A_LOCKS)
    set_tests_properties(${exe}.whole PROPERTIES RESOURCE_LOCK "${A_LOCKS}")
  endif()
endfunction()
set(ZQ_TEST_OPTIONS $<$<CONFIG:RelWithDebInfo>:-g1> $<$<CONFIG:RelWithDebInfo>:-O0>)
# A test program's sources share GoogleTest, Qt and the fixtures' headers,
# which are half of their compile time: they are compiled in batches twice
# the libraries' size.
math(EXPR ZQ_TEST_UNITY_BATCH "${ZQ_UNITY_BATCH} * 2")
function(zq_gtest exe)
  cmake_parse_arguments(A "" "SHARDS" "ENVIRONMENT" ${ARGN})
  target_compile_options(${exe} PRIVATE ${ZQ_TEST_OPTIONS})
  set_target_properties(${exe} PROPERTIES UNITY_BUILD_BATCH_SIZE ${ZQ_TEST_UNITY_BATCH})
  target_link_options(${exe} PRIVATE ${ZQ_TEST_LINK_OPTIONS})
  get_target_property(srcs ${exe} SOURCES)
  get_target_property(dir ${exe} SOURCE_DIR)
  set(n 0)
  foreach(src IN LISTS srcs)
    get_filename_component(src "${src}" ABSOLUTE BASE_DIR "${dir}")
    if(src MATCHES "\\.(cpp|cc|cxx)$" AND EXISTS "${src}")
      file(STRINGS "${src}" tests REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[ \t]*\\(")
      list(LENGTH tests k)
      math(EXPR n "${n} + ${k}")
    endif()
  endforeach()
  math(EXPR shards "(${n} + ${ZQ_TEST_SHARD_SIZE} - 1) / ${ZQ_TEST_SHARD_SIZE}")
  if(A_SHARDS)
    set(shards ${A_SHARDS})
  endif()
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  set(locks "")
  foreach(i RANGE ${last})
    math(EXPR number "${i} + 1")
    set(name ${exe}.${number}of${shards})
    add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/gtest_shard.sh $<TARGET_FILE:${exe}>)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i};${A_ENVIRONMENT}"
      RESOURCE_LOCK ${name})
    list(APPEND locks ${name})
  endforeach()
  zq_gtest_whole(${exe} ENVIRONMENT "${A_ENVIRONMENT}" LOCKS ${locks})
endfunction()

# zq_xvfb_test(NAME PROGRAM exe SCREEN WxH [FILTER pattern] [PER_MODEL]
#              [ENVIRONMENT NAME=VALUE ...])
#   PROGRAM on a virtual X display when xvfb-run is there, with
#   QT_QPA_PLATFORM=xcb. PER_MODEL makes one test per console model
#   (FILTER/<model>): a gallery of four models in one process was the
#   longest test of a run.
function(zq_xvfb_test name)
  cmake_parse_arguments(A "PER_MODEL" "PROGRAM;SCREEN;FILTER" "ENVIRONMENT" ${ARGN})
  find_program(ZQ_XVFB_RUN xvfb-run)
  if(NOT ZQ_XVFB_RUN)
    return()
  endif()
  # Widgets only: no GL integration, whose driver keeps allocations after
  # it is unloaded.
  list(PREPEND A_ENVIRONMENT QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none)
  set(tests ${name})
  set(filters "${A_FILTER}")
  if(A_PER_MODEL)
    set(tests "")
    set(filters "")
    foreach(model ZQ8 ZQ6 ZQ4 ZQ_RACK)
      list(APPEND tests ${name}.${model})
      list(APPEND filters ${A_FILTER}/${model})
    endforeach()
  endif()
  foreach(test filter IN ZIP_LISTS tests filters)
    set(args "")
    if(filter)
      set(args --gtest_filter=${filter})
    endif()
    # -r: no key repeats, which a loaded machine would make of keys that
    # xdotool holds for a moment.
    add_test(NAME ${test} COMMAND ${ZQ_XVFB_RUN} -a -s "-screen 0 ${A_SCREEN}x24 -r" $<TARGET_FILE:${A_PROGRAM}> ${args})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${A_ENVIRONMENT}")
  endforeach()
endfunction()

# zq_bench(NAME SOURCES ... DEPS ... [FIXTURES dir ...]): a benchmark program,
# part of the target "zq_benchmarks". FIXTURES are test folders whose
# headers it includes: it links what they use (GoogleTest), and a check of
# theirs that fails ends it with the check's message.
function(zq_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;FIXTURES" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${ZQ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark benchmark::benchmark_main)
  if(A_FIXTURES)
    target_include_directories(${name} PRIVATE ${A_FIXTURES})
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/support/FixtureFailures.cpp)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/bench/support/FixtureFailures.cpp TARGET_DIRECTORY ${name}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    target_link_libraries(${name} PRIVATE GTest::gtest)
  endif()
  if(NOT TARGET zq_benchmarks)
    add_custom_target(zq_benchmarks)
  endif()
  add_dependencies(zq_benchmarks ${name})
endfunction()

# Without DEPS a harness links the libraries whose headers it includes (and
# theirs), so that the fuzz tree compiles only what the harnesses use. Every
# harness is part of the target "zq_fuzzers".
function(zq_fuzz name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_DEPS)
    zq_libraries_included(A_DEPS ${A_SOURCES})
  endif()
  add_executable(${name} ${A_SOURCES})
  target_compile_options(${name} PRIVATE ${ZQ_FUZZ_COVERAGE})
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY ZQ_FUZZERS ${name})
  if(NOT TARGET zq_fuzzers)
    add_custom_target(zq_fuzzers)
  endif()
  add_dependencies(zq_fuzzers ${name})
endfunction()

# zq_sanitizer_defaults(): every program of the tree gets the address
# sanitizer's default options (cmake/SanitizerDefaults.c), so that a test
# program, a replayed shard, a fuzzer or the editor started by hand runs
# with them. Call once, after every folder is added.
function(zq_collect_executables out dir)
  set(found "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zq_collect_executables(more ${sub})
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
function(zq_sanitizer_defaults)
  if(NOT ZQ_SANITIZE AND NOT ZQ_FUZZ)
    return()
  endif()
  zq_collect_executables(programs ${PROJECT_SOURCE_DIR})
  foreach(p IN LISTS programs)
    target_sources(${p} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.c)
  endforeach()
endfunction()
