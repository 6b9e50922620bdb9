# Run with cmake -P -DCHECK=<zm_versioncheck> -DPROGRAM=<file stamped 1.7.3.9>:
# the check after each link says nothing when the stamp is right, and fails
# with a message when it is not.
execute_process(COMMAND ${CHECK} ${PROGRAM} 1.7.3.9 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "a right stamp: status ${rc}, printed '${out}${err}'")
endif()
execute_process(COMMAND ${CHECK} ${PROGRAM} 1.7.4.0 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "carries version 1.7.3.9, expected 1.7.4.0")
  message(FATAL_ERROR "a wrong stamp: status ${rc}, printed '${out}${err}'")
endif()
execute_process(COMMAND ${CHECK} ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "1.7.3.9\n")
  message(FATAL_ERROR "asked for the version: status ${rc}, printed '${out}'")
endif()
