# Runs the pictures tool's "More chips" step on a list naming a symbol that the installed library
# lacks and expects it to fail before drawing anything, naming the line, the symbol and its library.
file(MAKE_DIRECTORY "${WORK}")
file(REMOVE_RECURSE "${WORK}/CI")
file(WRITE "${WORK}/chips_mais.txt" "NE555 Timer NE555P DIP temporizadores\nNE999 Timer NE999P DIP temporizadores\n")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "${TOOL}"
            --more "${WORK}/chips_mais.txt" --symbol-dir "${SYMBOL_DIR}" --pages 2 --fonts "${FONTS}" --out "${WORK}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
if(result EQUAL 0)
    message(FATAL_ERROR "the drawing step accepted a symbol the library lacks")
endif()
if(NOT errors MATCHES "chips_mais.txt:2: NE999P is not in the symbol library Timer")
    message(FATAL_ERROR "the failure does not name the line, the symbol and its library:\n${errors}")
endif()
if(EXISTS "${WORK}/CI/mais (1).jpg")
    message(FATAL_ERROR "the drawing step drew pictures despite the missing symbol")
endif()
