# Checks that includes under src/ only point down the layers:
#   app/  ->  calculators (secondary/ primary/ capbank/ field/ tuning/ operation/)  ->  forms/, resonance/, numeric/
# and, among the calculators, down their own order: operation/ above tuning/
# above field/ above primary/ above secondary/ and capbank/. A rule that two
# rooms need lives below both.
# Usage: cmake -DSOURCE_ROOT=<folder holding src/> -P include_direction.cmake
# Prints every include that runs the wrong way and fails if there is one.
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "SOURCE_ROOT is not set")
endif()

set(below_app numeric resonance secondary primary capbank field tuning operation forms)
set(calculators secondary primary capbank field tuning operation)
set(calculation_folders numeric resonance secondary primary capbank field tuning operation)
# The order of the calculator rooms: each may use the rooms of a lower rank.
set(rank_secondary 1)
set(rank_capbank 1)
set(rank_primary 2)
set(rank_field 3)
set(rank_tuning 4)
set(rank_operation 5)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_ROOT}/src"
     "${SOURCE_ROOT}/src/*.h" "${SOURCE_ROOT}/src/*.cpp")
list(SORT sources)
set(wrong "")
set(checked 0)
foreach(path IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${path}")
  get_filename_component(name "${path}" NAME_WE)
  file(STRINGS "${SOURCE_ROOT}/src/${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  math(EXPR checked "${checked} + 1")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" target_folder "${target}")
    if(NOT target MATCHES "/")
      set(target_folder "")
    endif()
    # Nothing below the shell reaches up into it.
    if(folder IN_LIST below_app AND target_folder STREQUAL "app")
      list(APPEND wrong "src/${path}: ${target} (${folder}/ must not include app/)")
    endif()
    # A calculator room uses only the rooms below it.
    if(folder IN_LIST calculators AND target_folder IN_LIST calculators AND NOT target_folder STREQUAL folder)
      if(NOT rank_${target_folder} LESS rank_${folder})
        list(APPEND wrong "src/${path}: ${target} (${folder}/ must not include ${target_folder}/, which builds on it)")
      endif()
    endif()
    # The forms layer knows no calculator.
    if(folder STREQUAL "forms" AND target_folder IN_LIST calculators)
      list(APPEND wrong "src/${path}: ${target} (forms/ must not include a calculator folder)")
    endif()
    # Calculations use the standard library only: no Qt, no forms. Windows
    # (*_window, with parts of one in *_window_*) and the charts drawn in
    # them (*_chart, with parts of one in *_chart_*) are no calculations.
    if(folder IN_LIST calculation_folders AND NOT name MATCHES "(_window|_window_[a-z_]+|_chart|_chart_[a-z_]+)$")
      if(target MATCHES "^Q" OR target_folder STREQUAL "forms")
        list(APPEND wrong "src/${path}: ${target} (a calculation must not include Qt or forms/)")
      endif()
    endif()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no source files found under ${SOURCE_ROOT}/src")
endif()
if(wrong)
  list(LENGTH wrong count)
  list(JOIN wrong "\n  " lines)
  message(FATAL_ERROR "${count} include(s) run the wrong way:\n  ${lines}")
endif()
message(STATUS "${checked} files checked; every include points down the layers")
