# Runs the pictures tool's words step on a copy of a catalogue without one sheet title and expects it
# to fail, naming the formula source line, the sheet and the key.
file(MAKE_DIRECTORY "${WORK}")
file(READ "${CATALOGUE}" text)
string(REGEX REPLACE "    <message id=\"Formula_t_zener\">[^<]*<source>[^<]*</source>[^<]*<translation>[^<]*</translation>[^<]*</message>\n" "" cut "${text}")
if(cut STREQUAL text)
    message(FATAL_ERROR "the catalogue has no Formula_t_zener to take out")
endif()
file(WRITE "${WORK}/app_pt.ts" "${cut}")
file(REMOVE "${WORK}/pt.txt")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${TOOL}"
            --catalogue "${WORK}/app_pt.ts" --language pt --formulas "${FORMULAS}" --words-out "${WORK}/pt.txt"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
if(result EQUAL 0)
    message(FATAL_ERROR "the words step accepted a catalogue without Formula_t_zener")
endif()
if(NOT errors MATCHES "formulas.txt:[0-9]+: sheet \"Formula_t_zener\": key \"Formula_t_zener\" has no text in [^\n]*app_pt.ts")
    message(FATAL_ERROR "the failure does not name the sheet and the key:\n${errors}")
endif()
if(EXISTS "${WORK}/pt.txt")
    message(FATAL_ERROR "the words step wrote its file despite the missing key")
endif()
