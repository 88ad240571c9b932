# sferandi_c_string_literal on settings that would break a naive literal.

cmake_minimum_required(VERSION 3.25)
#   cmake -P StringLiteralTest.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CStringLiteral.cmake)

# Rows: text|literal, with the literal's own quotes.
set(cases
    "plain|Gli autori di Sferandi|\"Gli autori di Sferandi\""
    "quotes|Squadra \"La Sfera\"|\"Squadra \\\"La Sfera\\\"\""
    "backslash|C:\\Sferandi|\"C:\\\\Sferandi\""
    "backslash before quote|a\\\"b|\"a\\\\\\\"b\""
    "accented, kept as UTF-8|Società Sportiva|\"Società Sportiva\""
    "empty||\"\"")

set(failures)
foreach(row IN LISTS cases)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 text)
    list(GET fields 2 want)
    sferandi_c_string_literal(got "${text}")
    if(NOT got STREQUAL want)
        list(APPEND failures "${name}: got ${got}, want ${want}")
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "string literals:\n  ${report}")
endif()
