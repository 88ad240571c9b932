# The program's three text settings, fixed when it is built: the rights
# holder's name, the author's e-mail address and web address. The About
# window shows them, and the executable's version record carries the first
# two (CompanyName and Comments).

set(SFERANDI_RIGHTS_HOLDER "Gli autori di Sferandi" CACHE STRING
    "Rights holder's name, ending the copyright notice")
set(SFERANDI_EMAIL "info@example.org" CACHE STRING
    "Author's e-mail address, bare (without mailto:)")
set(SFERANDI_WEBSITE "https://www.example.org/sferandi" CACHE STRING
    "Author's web address, absolute, with http:// or https://")

# Each setting is one line of text, written as it is into the program.
if(SFERANDI_RIGHTS_HOLDER STREQUAL "" OR SFERANDI_RIGHTS_HOLDER MATCHES "[\r\n]")
    message(FATAL_ERROR
        "SFERANDI_RIGHTS_HOLDER must be one non-empty line, not \"${SFERANDI_RIGHTS_HOLDER}\"")
endif()
if(NOT SFERANDI_EMAIL MATCHES "^[^@:/ \t\r\n]+@[^@:/ \t\r\n]+$")
    message(FATAL_ERROR
        "SFERANDI_EMAIL must be a bare e-mail address such as info@example.org "
        "(no mailto:, no blanks), not \"${SFERANDI_EMAIL}\"")
endif()
if(NOT SFERANDI_WEBSITE MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://[^/?# \t\r\n]+([/?#][^ \t\r\n]*)?$")
    message(FATAL_ERROR
        "SFERANDI_WEBSITE must be an absolute http:// or https:// address without blanks, "
        "such as https://www.example.org/sferandi, not \"${SFERANDI_WEBSITE}\"")
endif()
