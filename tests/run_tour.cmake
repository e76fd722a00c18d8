# The tour of every screen: each layout builds, is captured, and prints no Qt warning.
include(${CMAKE_CURRENT_LIST_DIR}/qt_warnings.cmake)
file(REMOVE_RECURSE ${WORK})
# EXTRA: more options (a text scale).
separate_arguments(extra UNIX_COMMAND "${EXTRA}")
execute_process(COMMAND ${APP} --data-dir ${WORK}/data ${extra} --tour ${WORK}/tour
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0 OR out MATCHES "FAILED")
  message(FATAL_ERROR "the tour ended with ${rc}:\n${out}\n${err}")
endif()
bancada_qt_warnings("${err}" warnings)
if(warnings)
  message(FATAL_ERROR "Qt warnings during the tour:\n${warnings}")
endif()
