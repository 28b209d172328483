# The layers as the build's shape: the small tree of tests/retegek/epites,
# built by the program's own layer rules, fails to build exactly its files
# that include against the layers (a widget in the platform's database part
# among them); with the layer check in the build, the check stops it, and
# names the include written relative to its file too.
# Run as: cmake -DBIN=<build folder> -DMODULE=<cmake/Layers.cmake>
#   -DSCRIPT=<retegek.cmake> -DGENERATOR=<generator> -DCXX=<compiler> -P epites.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(here ${CMAKE_CURRENT_LIST_FILE} DIRECTORY)
file(REMOVE_RECURSE ${BIN})

function(configure check)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${here}/epites -B ${BIN} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DLAYERS_MODULE=${MODULE} -DLAYERS_SCRIPT=${SCRIPT} -DCHECK=${check}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The tree does not configure:\n${out}")
  endif()
endfunction()

function(build out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BIN} -- -k 0
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    message(FATAL_ERROR "The tree built, against the layers:\n${out}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Without the check: the compiler does not find what lies above or beside.
configure(OFF)
build(out)
set(faults platform/Fel.cpp:shell/Program.h common/Fel.cpp:articles/Cikk.h
  articles/Szomszed.cpp:reference/Tarifa.h maintenance/Polvex.cpp:common/Rutin.h
  platform/db/Ablak.cpp:QWidget platform/db/Urlapra.cpp:platform/forms/Urlap.h)
set(expected)
foreach(f IN LISTS faults)
  string(REPLACE ":" ";" f ${f})
  list(GET f 0 file)
  list(GET f 1 header)
  list(APPEND expected ${file})
  # As gcc and clang say it.
  string(REGEX MATCH "${file}:[0-9]+:[0-9]+: fatal error: (${header}: No such file or directory|'${header}' file not found)"
    found "${out}")
  if(NOT found)
    message(FATAL_ERROR "${file} including ${header} was not refused:\n${out}")
  endif()
endforeach()
string(REGEX MATCHALL "FAILED: [^\n]*\\.o" failed "${out}")
set(failed_files)
foreach(f IN LISTS failed)
  string(REGEX REPLACE "^.*\\.dir/src/(.*)\\.o$" "\\1" f "${f}")
  list(APPEND failed_files ${f})
endforeach()
list(SORT failed_files)
list(SORT expected)
if(NOT failed_files STREQUAL expected)
  message(FATAL_ERROR "Failed to build: ${failed_files}; against the layers: ${expected}\n${out}")
endif()

# With the check: it stops the build and names every include against the
# layers, the relative one included.
configure(ON)
build(out)
foreach(line "articles/Relativ.cpp includes ../reference/Tarifa.h" "common/Fel.cpp includes articles/Cikk.h"
    "platform/db/Ablak.cpp includes QWidget (the database part uses Qt Core alone)"
    "platform/db/Urlapra.cpp includes platform/forms/Urlap.h (the rest of the platform stands above its database part)")
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The layer check did not name \"${line}\":\n${out}")
  endif()
endforeach()
message(STATUS "Every include against the layers stops the build")
