# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the result files, the text export and the file write (appended to core_tests).
target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/atomic_write_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/damaged_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ke9_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kek_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seed_corpus_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_export_test.cpp
)
# The fuzzers' seed files are the writers' own output; the tests keep them loadable.
target_compile_definitions(core_tests PRIVATE
  FERMI_SEED_CORPUS="${PROJECT_SOURCE_DIR}/fuzz/corpus")
