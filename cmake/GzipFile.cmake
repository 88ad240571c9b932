# gzip -9n IN > OUT: the strongest compression, and no file name or time in
# the header, so that the same text always gives the same bytes.
#   cmake -D GZIP=<gzip> -D IN=... -D OUT=... -P GzipFile.cmake
execute_process(COMMAND "${GZIP}" -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${OUT}")
    message(FATAL_ERROR "gzip ${IN} failed: ${result}")
endif()
