# Shared precompiled headers.
#
# Most of the compile time of a source went into the system headers it
# includes (GoogleTest, Qt, the standard library), parsed again for every
# source. Each C++ library and program of the tree therefore includes a
# precompiled header of those headers, built once per kind of target and
# shared by all targets of that kind:
#   - libraries (-fPIC) or programs (-fPIE);
#   - GoogleTest linked or not;
#   - the set of Qt modules linked (their definitions must match the header's).
# Nothing to do for a new target: at the end of the configure step every
# target of the tree is given the header of its kind. A target opts out with
# the property DISABLE_PRECOMPILE_HEADERS ON.
#
# GCC only: clang refuses a precompiled header when the definitions of a
# target differ from the header's.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(zq_pch_default ON)
else()
  set(zq_pch_default OFF)
endif()
option(ZQ_PCH "Precompiled headers of the system headers (GCC)" ${zq_pch_default})

# ccache needs these to cache sources compiled with a precompiled header (the
# header is newer than the compile starts and carries its own definitions);
# the inode cache hashes the large header once instead of for each source.
if(ZQ_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
  find_program(ZQ_ENV env REQUIRED)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZQ_ENV}
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_INODECACHE=1
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# The headers, by what a target links.
set(ZQ_PCH_STD <algorithm> <atomic> <chrono> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
    <functional> <map> <memory> <mutex> <new> <set> <string> <thread> <utility> <vector>)
set(ZQ_PCH_GTest <gtest/gtest.h> <gmock/gmock.h>)
set(ZQ_PCH_Qt5_Core <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QList> <QMap>
    <QObject> <QPointer> <QRegularExpression> <QString> <QStringList> <QTemporaryDir> <QThread>
    <QTimer> <QVariant>)
set(ZQ_PCH_Qt5_Gui <QColor> <QFontMetrics> <QImage> <QKeyEvent> <QMouseEvent> <QPainter>
    <QPixmap> <QTouchEvent> <QWheelEvent>)
set(ZQ_PCH_Qt5_Widgets <QAction> <QApplication> <QMainWindow> <QMenu> <QScrollBar> <QWidget>)
set(ZQ_PCH_Qt5_Test <QSignalSpy> <QTest>)

# out = every item target links, directly or through the libraries it links.
function(_zq_link_closure target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    set(links "")
    if(t STREQUAL target AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    get_target_property(ilinks ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l IN LISTS links ilinks)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      if(l AND NOT l MATCHES "-NOTFOUND$" AND NOT l MATCHES "^\\$<")
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# kind = the key of target's precompiled header ("" for none), headers = what
# goes into it, links = what its provider links to share the definitions.
function(_zq_pch_kind target kind_out headers_out links_out)
  set(${kind_out} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(kind exe)
  elseif(type MATCHES "^(STATIC|SHARED|MODULE)_LIBRARY$")
    set(kind lib)
  else()
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    return()
  endif()

  _zq_link_closure(${target} closure)
  set(links "")
  set(headers ${ZQ_PCH_STD})
  if(closure MATCHES "(^|;)GTest::")
    string(APPEND kind "_gtest")
    list(APPEND links GTest::gtest GTest::gmock)
    list(APPEND headers ${ZQ_PCH_GTest})
  endif()
  # Only Qt's test headers look at which modules are linked (QT_<MODULE>_LIB);
  # other Qt headers need the same QT_NO_DEBUG alone. So the modules are part
  # of the key only with Qt5::Test; otherwise Core, or Core to Widgets.
  if("Qt5::Test" IN_LIST closure)
    set(modules Core Gui Widgets Network Test)
  elseif("Qt5::Widgets" IN_LIST closure)
    set(modules Core Gui Widgets)
  elseif("Qt5::Core" IN_LIST closure OR "Qt5::Gui" IN_LIST closure)
    set(modules Core)
  else()
    set(modules "")
  endif()
  foreach(module IN LISTS modules)
    if("Qt5::${module}" IN_LIST closure)
      string(APPEND kind "_${module}")
      list(APPEND links Qt5::${module})
      if(DEFINED ZQ_PCH_Qt5_${module})
        list(APPEND headers ${ZQ_PCH_Qt5_${module}})
      endif()
    endif()
  endforeach()
  string(TOLOWER "zq_pch_${kind}" kind)
  set(${kind_out} ${kind} PARENT_SCOPE)
  set(${headers_out} ${headers} PARENT_SCOPE)
  set(${links_out} ${links} PARENT_SCOPE)
endfunction()

# Makes the provider of a precompiled header: one empty source compiled with
# the header, with the same definitions and options as the targets that
# reuse it.
function(_zq_pch_provider name headers links)
  set(src ${CMAKE_BINARY_DIR}/zq_pch/${name}.cpp)
  if(name MATCHES "^zq_pch_exe")
    file(CONFIGURE OUTPUT ${src} CONTENT "int main() { return 0; }\n")
    add_executable(${name} EXCLUDE_FROM_ALL ${src})
  else()
    file(CONFIGURE OUTPUT ${src} CONTENT "void ${name}() {}\n")
    add_library(${name} STATIC EXCLUDE_FROM_ALL ${src})
  endif()
  target_compile_options(${name} PRIVATE ${ZQ_WARNINGS})
  if(name MATCHES "_gtest")
    target_compile_options(${name} PRIVATE ${ZQ_TEST_OPTIONS})
  endif()
  target_link_libraries(${name} PRIVATE ${links})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# The C++ sources of target.
function(_zq_cxx_sources target out)
  get_target_property(srcs ${target} SOURCES)
  list(FILTER srcs INCLUDE REGEX "\\.(cpp|cc|cxx)$")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(_zq_targets_of dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _zq_targets_of(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# A header costs about as much to make as a few sources save: kinds with
# fewer sources than this go without.
set(ZQ_PCH_MIN_SOURCES 6)

# Test programs (every program that links GoogleTest) carry line tables only
# in RelWithDebInfo: full debug info was about 40% of their compile time.
# Backtraces keep file and line; the libraries keep full debug info.
set(ZQ_TEST_OPTIONS $<$<CONFIG:RelWithDebInfo>:-g1>)

# Run at the end of the configure step: the test programs' options, and the
# precompiled headers.
function(_zq_finish)
  _zq_targets_of(${CMAKE_SOURCE_DIR} targets)
  set(kinds "")
  foreach(t IN LISTS targets)
    if(t MATCHES "^zq_pch_")
      continue()
    endif()
    _zq_pch_kind(${t} kind headers links)
    _zq_cxx_sources(${t} srcs)
    if(NOT kind OR NOT srcs)
      continue()
    endif()
    if(kind MATCHES "_gtest")
      target_compile_options(${t} PRIVATE ${ZQ_TEST_OPTIONS})
    endif()
    get_target_property(off ${t} DISABLE_PRECOMPILE_HEADERS)
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    get_target_property(reuse ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT ZQ_PCH OR off OR own OR reuse)
      continue()
    endif()
    if(NOT kind IN_LIST kinds)
      list(APPEND kinds ${kind})
      set(count_${kind} 0)
      set(targets_${kind} "")
      set(headers_${kind} ${headers})
      set(links_${kind} ${links})
    endif()
    list(LENGTH srcs n)
    math(EXPR count_${kind} "${count_${kind}} + ${n}")
    list(APPEND targets_${kind} ${t})
  endforeach()
  foreach(kind IN LISTS kinds)
    if(count_${kind} LESS ZQ_PCH_MIN_SOURCES)
      continue()
    endif()
    _zq_pch_provider(${kind} "${headers_${kind}}" "${links_${kind}}")
    foreach(t IN LISTS targets_${kind})
      set_target_properties(${t} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${kind})
      # C sources keep to themselves: the header is C++.
      get_target_property(srcs ${t} SOURCES)
      foreach(s IN LISTS srcs)
        if(s MATCHES "\\.c$")
          set_source_files_properties(${s} TARGET_DIRECTORY ${t} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _zq_finish)
