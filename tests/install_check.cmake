# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks the program, the desktop entry and
# the icon land in their standard places, and that the software-centre entry names that
# desktop entry.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f bin/fermicalc bin/fermicalc-batch share/applications/fermicalc.desktop
          share/icons/hicolor/scalable/apps/fermicalc.svg
          share/metainfo/io.github.fermicalc.metainfo.xml)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()
file(READ ${PREFIX}/share/applications/fermicalc.desktop entry)
if(NOT entry MATCHES "\nExec=fermicalc\n" OR NOT entry MATCHES "\nIcon=fermicalc\n")
  message(FATAL_ERROR "desktop entry does not start fermicalc with its icon")
endif()
file(READ ${PREFIX}/share/metainfo/io.github.fermicalc.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<id>io.github.fermicalc</id>"
   OR NOT metainfo MATCHES "<launchable type=\"desktop-id\">fermicalc.desktop</launchable>")
  message(FATAL_ERROR "metainfo does not name the installed desktop entry")
endif()
