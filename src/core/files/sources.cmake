# SPDX-License-Identifier: GPL-3.0-or-later
# The result files, the text export's file forms and the atomic file write. Included by
# src/core/CMakeLists.txt; text_export.cpp is listed there.
target_sources(fermicore PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/atomic_write.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_errors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ke9_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kek_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pane_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/read_only_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shift_jis.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_checks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/value_scanner.cpp
)
