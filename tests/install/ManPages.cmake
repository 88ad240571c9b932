# Checks the manual pages of an installed tree: every program in BINDIR has
# one in MANDIR/man1, and each renders as man-db renders it for a reader
# with groff's warnings on, without a single warning or error.
#   cmake -D PREFIX=... -D BINDIR=bin -D MANDIR=share/man -D MAN=<man>
#         -D LEXGROG=<lexgrog> -P ManPages.cmake

cmake_minimum_required(VERSION 3.25)

set(problems)
file(GLOB programs RELATIVE "${PREFIX}/${BINDIR}" "${PREFIX}/${BINDIR}/*")
if(NOT programs)
    message(FATAL_ERROR "no programs in ${PREFIX}/${BINDIR}: install the tree first")
endif()
foreach(program IN LISTS programs)
    set(page "${PREFIX}/${MANDIR}/man1/${program}.1.gz")
    if(NOT EXISTS "${page}")
        list(APPEND problems "${program} has no manual page ${MANDIR}/man1/${program}.1.gz")
        continue()
    endif()
    # -E UTF-8 and -Tutf8: the pages are UTF-8 text, shown on a UTF-8
    # terminal; --warnings passes -ww to groff.
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
            "${MAN}" --warnings -E UTF-8 -l -Tutf8 "${page}"
        OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
        list(APPEND problems "${program}.1 (exit ${result}):\n${warnings}")
    endif()
    # The NAME section gives the one-line description apropos and whatis
    # show; lexgrog reads it as mandb does.
    execute_process(COMMAND "${LEXGROG}" "${page}"
        OUTPUT_VARIABLE whatis RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT whatis MATCHES ": \"${program} - [^\"]+\"")
        list(APPEND problems "${program}.1 has no usable NAME line: ${whatis}")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " report)
    message(FATAL_ERROR "manual pages in ${PREFIX}:\n  ${report}")
endif()
