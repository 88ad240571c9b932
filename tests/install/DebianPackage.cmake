# Builds the Debian package with CPack into OUT and checks its control
# fields and that it carries the installed tree under /usr.
#   cmake -D BUILD_DIR=... -D OUT=... -D CPACK=<cpack> -D DPKG_DEB=<dpkg-deb>
#         -D VERSION=a.b.c -D MAINTAINER=... -P DebianPackage.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${OUT}")
execute_process(
    COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
    OUTPUT_VARIABLE output ERROR_VARIABLE output
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed (${result}):\n${output}")
endif()
file(GLOB packages "${OUT}/sferandi_${VERSION}_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    file(GLOB made "${OUT}/*.deb")
    message(FATAL_ERROR "expected one sferandi_${VERSION}_<arch>.deb, found: ${made}")
endif()

function(field name out)
    execute_process(COMMAND "${DPKG_DEB}" --field "${packages}" ${name}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(problems)
field(Package package)
field(Version version)
field(Maintainer maintainer)
field(Depends depends)
field(Recommends recommends)
if(NOT package STREQUAL "sferandi")
    list(APPEND problems "Package: ${package}")
endif()
if(NOT version STREQUAL VERSION)
    list(APPEND problems "Version: ${version}, not ${VERSION}")
endif()
if(NOT maintainer STREQUAL MAINTAINER)
    list(APPEND problems "Maintainer: ${maintainer}, not ${MAINTAINER}")
endif()
# What Qt loads at run time, the spreadsheet library the programs open when
# they write one, and a library that dpkg-shlibdeps found.
foreach(dependency qt6-qpa-plugins qt6-translations-l10n fonts-liberation2 fonts-dejavu-core
        fonts-noto-core ${XLSXWRITER_PACKAGE} libqt6widgets6 libqt6gui6)
    if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
        list(APPEND problems "Depends lacks ${dependency}: ${depends}")
    endif()
endforeach()

# The face for Chinese and Japanese names in the PDF.
if(NOT recommends MATCHES "(^|, )fonts-wqy-microhei( |,|$)")
    list(APPEND problems "Recommends lacks fonts-wqy-microhei: ${recommends}")
endif()

execute_process(COMMAND "${DPKG_DEB}" --contents "${packages}" OUTPUT_VARIABLE contents)
foreach(path
        usr/bin/sferandi
        usr/bin/sferandi-calendario
        usr/share/doc/sferandi/Readme.txt
        usr/share/doc/sferandi/copyright
        usr/share/doc/sferandi/changelog.gz
        usr/share/man/man1/sferandi.1.gz
        usr/share/man/man1/sferandi-calendario.1.gz
        usr/share/applications/org.example.Sferandi.desktop
        usr/share/metainfo/org.example.Sferandi.metainfo.xml
        usr/share/icons/hicolor/48x48/apps/sferandi.png
        usr/share/icons/hicolor/scalable/apps/sferandi.svg
        usr/bin/sferandi-stagione
        usr/share/man/man1/sferandi-stagione.1.gz
        usr/share/applications/org.example.Sferandi.Stagione.desktop
        usr/share/metainfo/org.example.Sferandi.Stagione.metainfo.xml
        usr/share/mime/packages/sferandi-stagione.xml
        usr/share/icons/hicolor/48x48/apps/sferandi-stagione.png)
    if(NOT contents MATCHES " \\./${path}\n")
        list(APPEND problems "the package lacks /${path}")
    endif()
endforeach()

if(problems)
    list(JOIN problems "\n  " report)
    message(FATAL_ERROR "${packages}:\n  ${report}")
endif()
