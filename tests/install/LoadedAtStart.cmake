# The libraries a program loads before its main(): the spreadsheet library
# and the cryptography library it brings are opened when a spreadsheet is
# first written, so that the window and the driver do not pay for loading
# them on every start.
#
#   cmake -D OBJDUMP=... -D PROGRAMS="a;b" -P LoadedAtStart.cmake
set(problems)
foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND "${OBJDUMP}" -p "${program}"
        OUTPUT_VARIABLE headers RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${OBJDUMP} could not read ${program}")
    endif()
    string(REGEX MATCHALL "NEEDED +[^ \n]+" needed "${headers}")
    if(NOT needed)
        message(FATAL_ERROR "no libraries read off ${program}")
    endif()
    foreach(entry IN LISTS needed)
        if(entry MATCHES "xlsxwriter|crypto|minizip")
            list(APPEND problems "${program}: ${entry}")
        endif()
    endforeach()
endforeach()
if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR "loaded at start:\n${text}")
endif()
