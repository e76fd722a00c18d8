# The monkey over every screen: it ends well (memory did not grow, where it is measured), and no Qt
# warning or sanitizer report was printed on the way.
include(${CMAKE_CURRENT_LIST_DIR}/qt_warnings.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${APP} --data-dir ${WORK} --seed ${SEED} --monkey ${EVENTS}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the monkey (seed ${SEED}) ended with ${rc}:\n${err}")
endif()
if(err MATCHES "(AddressSanitizer|LeakSanitizer|runtime error:)")
  message(FATAL_ERROR "sanitizer report (seed ${SEED}):\n${err}")
endif()
bancada_qt_warnings("${err}" warnings)
if(warnings)
  message(FATAL_ERROR "Qt warnings during the monkey (seed ${SEED}):\n${warnings}")
endif()
