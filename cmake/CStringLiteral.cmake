# sferandi_c_string_literal(<out-var> <text>)
#
# Sets <out-var> to <text> as a C++ string literal, quotes included, with
# the backslashes and double quotes escaped. Other bytes pass unchanged, so
# UTF-8 text stays UTF-8. The settings are single lines; a line end is
# written as \n all the same.

include_guard(GLOBAL)

function(sferandi_c_string_literal out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\r" "\\r" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()
