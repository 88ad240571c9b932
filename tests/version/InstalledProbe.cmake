# Installs a version probe with "cmake --install --strip" into PREFIX and
# checks that the installed, stripped copy still reads EXPECTED.
#   cmake -D BUILD_DIR=... -D PREFIX=... -D COMPONENT=... -D PROBE=<path in PREFIX>
#         -D BUILT=<the probe as built>
#         -D EXPECTED="..." -P InstalledProbe.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
            --component "${COMPONENT}" --strip
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing ${COMPONENT} failed: ${result}")
endif()

set(installed "${PREFIX}/${PROBE}")
file(SIZE "${installed}" installedSize)
file(SIZE "${BUILT}" builtSize)
if(NOT installedSize LESS builtSize)
    message(FATAL_ERROR "the installed probe (${installedSize} bytes) was not stripped (${builtSize})")
endif()

execute_process(COMMAND "${installed}" OUTPUT_VARIABLE output RESULT_VARIABLE result
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0 OR NOT output STREQUAL EXPECTED)
    message(FATAL_ERROR "installed probe printed \"${output}\" (exit ${result}), expected \"${EXPECTED}\"")
endif()
