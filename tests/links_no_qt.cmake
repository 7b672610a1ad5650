# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a program that must stay Qt-free (the batch tool, the core and batch test
# programs) loads a Qt library at run time, whatever target brought it in.
# -DPROGRAMS=<paths separated by commas>
string(REPLACE "," ";" PROGRAMS "${PROGRAMS}")
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ldd could not read ${program}")
  endif()
  if(libraries MATCHES "libQt[0-9A-Za-z]*")
    message(FATAL_ERROR "${program} links ${CMAKE_MATCH_0}; the core and the batch tool must not use Qt")
  endif()
  message(STATUS "${program}: no Qt library")
endforeach()
