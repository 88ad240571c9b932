# Runs lintian on the Debian package that DebianPackage.cmake made in OUT:
# no error may remain. Warnings and notes are printed for the record.
# With --pedantic -I the package shows only notes: the .comment section that
# strip leaves, no -z now (immediate binding would slow the start), and
# Italian words ("distribuite") taken for misspelt English ones.
#   cmake -D OUT=... -D LINTIAN=<lintian> -P Lintian.cmake

cmake_minimum_required(VERSION 3.25)

file(GLOB packages "${OUT}/sferandi_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${OUT}, found: ${packages}")
endif()
execute_process(
    COMMAND "${LINTIAN}" --fail-on error --no-tag-display-limit "${packages}"
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
message("${output}")
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)E: ")
    message(FATAL_ERROR "lintian failed (${result}):\n${output}${errors}")
endif()
