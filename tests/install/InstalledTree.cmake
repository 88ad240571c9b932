# Installs the project with "cmake --install --strip" into PREFIX and checks
# the tree a desktop expects: the two programs, still carrying their version
# record, the Readme, the icons, the menu entry and the AppStream file.
#   cmake -D BUILD_DIR=... -D PREFIX=... -D FILE_VERSION=<tool> -D VERSION=a.b.c.d
#         -D BINDIR=bin -D DATADIR=share -D MANDIR=share/man
#         -D "MAN_PAGES=a.1;b.1" -P InstalledTree.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --strip
    OUTPUT_QUIET
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    ${BINDIR}/sferandi
    ${BINDIR}/sferandi-calendario
    ${DATADIR}/doc/sferandi/Readme.txt
    ${DATADIR}/doc/sferandi/copyright
    ${DATADIR}/doc/sferandi/changelog.gz
    ${DATADIR}/applications/org.example.Sferandi.desktop
    ${DATADIR}/metainfo/org.example.Sferandi.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/sferandi.svg
    ${BINDIR}/sferandi-stagione
    ${DATADIR}/applications/org.example.Sferandi.Stagione.desktop
    ${DATADIR}/metainfo/org.example.Sferandi.Stagione.metainfo.xml
    ${DATADIR}/mime/packages/sferandi-stagione.xml
    ${DATADIR}/icons/hicolor/scalable/apps/sferandi-stagione.svg)
foreach(page IN LISTS MAN_PAGES)
    list(APPEND expected ${MANDIR}/man1/${page}.gz)
endforeach()
foreach(size 16 32 48 64 128 256)
    list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/sferandi.png
        ${DATADIR}/icons/hicolor/${size}x${size}/apps/sferandi-stagione.png)
endforeach()

set(problems)
foreach(path IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${path}")
        list(APPEND problems "missing: ${path}")
    endif()
endforeach()

# Nothing else: no test program or build tool finds its way in.
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
foreach(path IN LISTS installed)
    if(NOT path IN_LIST expected)
        list(APPEND problems "not expected: ${path}")
    endif()
endforeach()

foreach(program sferandi sferandi-calendario)
    set(file "${PREFIX}/${BINDIR}/${program}")
    if(EXISTS "${file}")
        execute_process(COMMAND "${FILE_VERSION}" "${file}"
            OUTPUT_VARIABLE version RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT result EQUAL 0 OR NOT version STREQUAL VERSION)
            list(APPEND problems "${program} carries version \"${version}\" (exit ${result}), not ${VERSION}")
        endif()
    endif()
endforeach()

# The season window's entry opens a season file and registers its type.
set(desktop "${PREFIX}/${DATADIR}/applications/org.example.Sferandi.Stagione.desktop")
if(EXISTS "${desktop}")
    file(STRINGS "${desktop}" lines)
    foreach(line "Exec=sferandi-stagione %f" "Icon=sferandi-stagione"
            "MimeType=application/x-sferandi-stagione+json;")
        if(NOT line IN_LIST lines)
            list(APPEND problems "the season window's menu entry lacks the line ${line}")
        endif()
    endforeach()
endif()

# The menu entry starts the installed program and names the installed icon;
# the AppStream file points at the entry, with every setting filled in.
set(desktop "${PREFIX}/${DATADIR}/applications/org.example.Sferandi.desktop")
if(EXISTS "${desktop}")
    file(STRINGS "${desktop}" lines)
    foreach(line "Exec=sferandi" "Icon=sferandi")
        if(NOT line IN_LIST lines)
            list(APPEND problems "the menu entry lacks the line ${line}")
        endif()
    endforeach()
endif()
set(metainfo "${PREFIX}/${DATADIR}/metainfo/org.example.Sferandi.metainfo.xml")
if(EXISTS "${metainfo}")
    file(READ "${metainfo}" text)
    if(NOT text MATCHES "<launchable type=\"desktop-id\">org.example.Sferandi.desktop</launchable>")
        list(APPEND problems "the AppStream file does not launch org.example.Sferandi.desktop")
    endif()
    if(text MATCHES "@[A-Za-z_]+@")
        list(APPEND problems "the AppStream file keeps a placeholder: ${CMAKE_MATCH_0}")
    endif()
endif()

if(problems)
    list(JOIN problems "\n  " report)
    message(FATAL_ERROR "installed tree in ${PREFIX}:\n  ${report}")
endif()
