# Run with cmake -P -DRUN=<scripts/run> -DBUILD=<a folder that does not exist>:
# without a display, ./scripts/run says in one line what is missing and
# stops before it installs or builds anything.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ZM_BUILD_DIR=${BUILD} ${RUN}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "ran without a display")
endif()
if(NOT out STREQUAL "" OR NOT err MATCHES "^[^\n]*DISPLAY[^\n]*WAYLAND_DISPLAY[^\n]*\n$")
  message(FATAL_ERROR "expected one line naming DISPLAY and WAYLAND_DISPLAY, got '${out}${err}'")
endif()
if(EXISTS ${BUILD})
  message(FATAL_ERROR "built without a display")
endif()
