# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up run saved with Sb and B chosen as a window user chooses them, in condition 1:
# the header line in Shift-JIS, the inputs 39, 1E16, six zeros, the condition 1, the range
# 10, 700, 0.1, the number 1 and the species codes 1 and 1, then 6900 rows (6916 lines in
# all), every line ending with CR LF.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(saved "${WORK}/startup.kek")
execute_process(COMMAND ${BATCH} --condition 1 --donor Sb --acceptor B --save-kek ${saved}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fermicalc-batch: exit status ${rc}: ${err}")
endif()

# "%温度（K)　フェルミ準位（eV）　電子密度（ｍ-3）　正孔密度（ｍ-3）" in Shift-JIS.
set(header "2589b7937881694b29814083748346838b837e8f8088ca81696556816a814093648e7196a79378"
           "8169828d2d33816a814090b38d4596a793788169828d2d33816a")
string(JOIN "" expected ${header} "0d0a")
foreach(line 39 1E16 0 0 0 0 0 0 1 10 700 0.1 1 1 1)
  string(HEX "${line}" hex)
  string(APPEND expected "${hex}0d0a")
endforeach()
string(LENGTH "${expected}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
file(READ "${saved}" head LIMIT ${byte_count} HEX)
if(NOT head STREQUAL expected)
  message(FATAL_ERROR "the first 16 lines differ:\n  got      ${head}\n  expected ${expected}")
endif()

# Byte by byte ("0d 0a " is a line end wherever it stands), since a text read drops CRs.
file(READ "${saved}" hex HEX)
string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
string(LENGTH "${bytes}" size)
string(REPLACE "0d 0a " "" bare "${bytes}")
string(LENGTH "${bare}" bare_size)
math(EXPR lines "(${size} - ${bare_size}) / 6")
string(FIND "${bare}" "0a " lone_lf)
string(FIND "${bare}" "0d " lone_cr)
if(NOT lines EQUAL 6916 OR NOT lone_lf EQUAL -1 OR NOT lone_cr EQUAL -1
   OR NOT bytes MATCHES "0d 0a $")
  message(FATAL_ERROR "expected 6916 lines ending with CR LF, got ${lines} (lone LF at "
                      "${lone_lf}, lone CR at ${lone_cr})")
endif()
file(READ "${saved}" body)  # as text, without the CRs
if(NOT body MATCHES "\n10\\.0 [^\n]*\n10\\.1 " OR NOT body MATCHES "\n699\\.9 [^\n]*\n$")
  message(FATAL_ERROR "the rows do not run from 10.0 K to 699.9 K")
endif()
