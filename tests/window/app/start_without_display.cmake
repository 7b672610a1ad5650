# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program the way a user on a console or over ssh would: --help and --version
# answer without a display; with no display, or a named one that cannot be reached, the
# program says so in one line and exits non-zero instead of aborting.
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{QT_QPA_PLATFORM} "")

foreach(option --help --version)
  execute_process(COMMAND ${PROGRAM} ${option} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "fermicalc")
    message(FATAL_ERROR "${option} without a display: exit ${rc}, output '${out}', errors '${err}'")
  endif()
endforeach()

function(expect_notice case)
  execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "^fermicalc: no display[^\n]*\n$")
    message(FATAL_ERROR "${case}: exit ${rc}, errors '${err}'")
  endif()
endfunction()

expect_notice("nothing named")
set(ENV{QT_QPA_PLATFORM} "xcb")
expect_notice("xcb without DISPLAY")
set(ENV{QT_QPA_PLATFORM} "wayland")
expect_notice("wayland without WAYLAND_DISPLAY")
# A display that is named but has no server behind it.
set(ENV{QT_QPA_PLATFORM} "xcb")
set(ENV{DISPLAY} ":1234")
expect_notice("unreachable DISPLAY")
