# bancada_qt_warnings(ERR OUT_VAR): the Qt warnings in a run's stderr, less the lines that only say
# what the test machine lacks (environment_warnings.txt). The tests run with
# QT_MESSAGE_PATTERN="qt-%{type}: %{message}", so every message names its kind.
function(bancada_qt_warnings err out_var)
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/environment_warnings.txt allowed REGEX "^[^#]")
  string(REPLACE "\n" ";" lines "${err}")
  set(found "")
  foreach(l IN LISTS lines)
    if(l MATCHES "^qt-(warning|critical|fatal): (.*)$")
      list(FIND allowed "${CMAKE_MATCH_2}" at)
      if(at EQUAL -1)
        string(APPEND found "${l}\n")
      endif()
    endif()
  endforeach()
  set(${out_var} "${found}" PARENT_SCOPE)
endfunction()
