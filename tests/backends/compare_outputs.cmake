# SPDX-License-Identifier: MIT
# Runs FIRST and SECOND with GRIDS SEED and fails unless they print the same, byte for byte.
foreach(program FIRST SECOND)
  execute_process(COMMAND ${${program}} ${GRIDS} ${SEED}
                  OUTPUT_VARIABLE output_${program} RESULT_VARIABLE status_${program})
  if(NOT status_${program} EQUAL 0)
    message(FATAL_ERROR "${${program}} failed: ${status_${program}}")
  endif()
endforeach()
if(NOT output_FIRST STREQUAL output_SECOND)
  file(WRITE first.txt "${output_FIRST}")
  file(WRITE second.txt "${output_SECOND}")
  message(FATAL_ERROR "the outputs differ; see first.txt and second.txt in the test's folder")
endif()
string(REGEX MATCHALL "\n" lines "${output_FIRST}")
list(LENGTH lines count)
string(REGEX MATCHALL "/" pivots "${output_FIRST}")
list(LENGTH pivots pivot_count)
message(STATUS "${count} float runs with ${pivot_count} pivots agree byte for byte")
