# Version information built into the executables.
#
#   sferandi_embed_version_info(<target> [FILE_VERSION a.b.c.d]
#                                        [PRODUCT_VERSION a.b.c.d])
#
# gives an executable the Windows version record the program reads at start
# (platform/WinVer.h): on Linux in an allocated section of its ELF file that
# survives strip and installation, on Windows as its version resource. Both versions default to the project's version; the
# text entries take the rights holder and e-mail settings
# (cmake/ProgramSettings.cmake) and the executable's own file name.

include_guard(GLOBAL)

if(WIN32)
    # Windows keeps the record as a resource of its own, compiled from a
    # resource script, and reads it with the system's own calls.
    enable_language(RC)
elseif(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    add_subdirectory(${PROJECT_SOURCE_DIR}/resources/version ${PROJECT_BINARY_DIR}/resources/version)
else()
    message(FATAL_ERROR "Version records are embedded only in ELF and Windows executables")
endif()

# A resource script's string: quotes doubled, ended by a NUL as Windows'
# own records end their values.
function(_sferandi_rc_string out value)
    string(REPLACE "\"" "\"\"" value "${value}")
    set(${out} "\"${value}\\0\"" PARENT_SCOPE)
endfunction()

# The same record as a resource script, for Windows builds.
function(_sferandi_embed_version_resource target file_version product_version)
    string(REPLACE "." "," file_numbers "${file_version}")
    string(REPLACE "." "," product_numbers "${product_version}")
    _sferandi_rc_string(company "${SFERANDI_RIGHTS_HOLDER}")
    _sferandi_rc_string(comments "${SFERANDI_EMAIL}")
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc")
    file(GENERATE OUTPUT "${script}" CONTENT
"LANGUAGE 0x10, 0x01
1 VERSIONINFO
FILEVERSION ${file_numbers}
PRODUCTVERSION ${product_numbers}
FILEFLAGSMASK 0x3FL
FILEFLAGS 0x0L
FILEOS 0x4L
FILETYPE 0x1L
FILESUBTYPE 0x0L
BEGIN
    BLOCK \"StringFileInfo\"
    BEGIN
        BLOCK \"041004E4\"
        BEGIN
            VALUE \"CompanyName\", ${company}
            VALUE \"FileDescription\", \"Sferandi\\0\"
            VALUE \"FileVersion\", \"${file_version}\\0\"
            VALUE \"InternalName\", \"Sferandi\\0\"
            VALUE \"LegalTrademarks\", \"-\\0\"
            VALUE \"OriginalFilename\", \"$<TARGET_FILE_NAME:${target}>\\0\"
            VALUE \"ProductName\", \"Sferandi\\0\"
            VALUE \"ProductVersion\", \"${product_version}\\0\"
            VALUE \"Comments\", ${comments}
        END
    END
    BLOCK \"VarFileInfo\"
    BEGIN
        VALUE \"Translation\", 0x410, 1252
    END
END
")
    target_sources(${target} PRIVATE "${script}")
endfunction()

function(sferandi_embed_version_info target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE_VERSION;PRODUCT_VERSION" "")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "sferandi_embed_version_info: unexpected ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_FILE_VERSION)
        set(arg_FILE_VERSION "${PROJECT_VERSION}")
    endif()
    if(NOT arg_PRODUCT_VERSION)
        set(arg_PRODUCT_VERSION "${PROJECT_VERSION}")
    endif()

    if(WIN32)
        _sferandi_embed_version_resource(${target} "${arg_FILE_VERSION}" "${arg_PRODUCT_VERSION}")
        return()
    endif()

    # The text entries, in the record's order. The build tool takes the
    # fixed block's numbers from FileVersion and ProductVersion.
    set(description "${CMAKE_CURRENT_BINARY_DIR}/${target}-version.txt")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}-version.cpp")
    file(GENERATE OUTPUT "${description}" CONTENT
"CompanyName=${SFERANDI_RIGHTS_HOLDER}
FileDescription=Sferandi
FileVersion=${arg_FILE_VERSION}
InternalName=Sferandi
LegalTrademarks=-
OriginalFilename=$<TARGET_FILE_NAME:${target}>
ProductName=Sferandi
ProductVersion=${arg_PRODUCT_VERSION}
Comments=${SFERANDI_EMAIL}
")
    add_custom_command(OUTPUT "${source}"
        COMMAND sferandi-version-source "${description}" "${source}"
        DEPENDS sferandi-version-source "${description}"
        COMMENT "Writing the version record of ${target}"
        VERBATIM)
    # A target of its own runs the tool, so that the call may also be made
    # from outside the directory that defines the executable.
    add_custom_target(${target}-version-record DEPENDS "${source}")
    add_dependencies(${target} ${target}-version-record)
    target_sources(${target} PRIVATE "${source}")
endfunction()
