# One golden scenario: plays SCRIPT with the simulator (EXTRA options too),
# then compares its normalised dump with EXPECTED and the summary's state
# hash with the one HASHES keeps for NAME. A difference fails with a unified
# diff. With TW_GOLDEN_REFRESH set to a value in the environment it writes the
# dump and the hash instead (set but empty is no request: the check runs).
foreach(var SIM SCRIPT EXPECTED HASHES NAME OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Golden.cmake needs -D${var}=...")
  endif()
endforeach()
separate_arguments(extra UNIX_COMMAND "${EXTRA}")
execute_process(COMMAND ${SIM} --script ${SCRIPT} --dump ${OUT} ${extra}
                RESULT_VARIABLE code OUTPUT_VARIABLE summary ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${NAME}: the simulator failed (${code}):\n${errors}")
endif()
string(REGEX MATCH "state hash +([0-9a-f]+)" found "${summary}")
set(hash "${CMAKE_MATCH_1}")
file(STRINGS ${HASHES} kept REGEX "^${NAME} ")
string(REGEX REPLACE "^${NAME} +" "" kept "${kept}")

if(NOT "$ENV{TW_GOLDEN_REFRESH}" STREQUAL "")
  file(COPY_FILE ${OUT} ${EXPECTED})
  file(READ ${HASHES} all)
  string(REGEX REPLACE "(^|\n)${NAME} [0-9a-f]*" "\\1${NAME} ${hash}" all "${all}")
  if(NOT all MATCHES "(^|\n)${NAME} ")
    string(APPEND all "${NAME} ${hash}\n")
  endif()
  file(WRITE ${HASHES} "${all}")
  message(STATUS "${NAME}: refreshed (hash ${hash})")
  return()
endif()

# The diff goes straight to the output, as diff prints it.
execute_process(COMMAND diff -u --label kept --label now ${EXPECTED} ${OUT} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${NAME}: the dump differs from the kept one (diff above). If the change "
                      "is intended, refresh: tests/golden/refresh.sh")
endif()
if(NOT hash STREQUAL kept)
  message(FATAL_ERROR "${NAME}: state hash ${hash}, kept ${kept} (digits the dump rounds "
                      "away changed). If intended, refresh: tests/golden/refresh.sh")
endif()
