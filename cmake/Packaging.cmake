# The Debian package, made by CPack from what "cmake --install" puts in
# place: the program, the command-line driver, the Readme, the icons, the
# menu entry and the AppStream description.
#
#   cmake -S . -B build/pkg -DCMAKE_BUILD_TYPE=Release -DSFERANDI_BUILD_TESTS=OFF
#   cmake --build build/pkg && (cd build/pkg && cpack)
#
# gives build/pkg/sferandi_<version>_<arch>.deb.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sferandi)
# The package carries the version the About window shows.
set(CPACK_PACKAGE_VERSION
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_PACKAGE_VENDOR "${SFERANDI_RIGHTS_HOLDER}")
set(CPACK_PACKAGE_CONTACT "${SFERANDI_RIGHTS_HOLDER} <${SFERANDI_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Sferandi draws up the calendar of a single round-robin championship\n"
    "for 2 to 8 teams: every pairing once, spread over matchdays so that no\n"
    "team plays twice on one day, with the resting team named when the\n"
    "number of teams is odd. Italian user interface. Includes the\n"
    "command-line driver sferandi-calendario.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SFERANDI_WEBSITE}")
# The libraries come from dpkg-shlibdeps. Qt loads the rest at run time: its
# windowing plugins, its Italian texts for the standard buttons and dialogs,
# and the fonts that stand in for the layouts' own (platform/FontSubstitutes):
# Liberation has their metrics, so texts keep the size the layouts expect.
# The driver's PDF is painted on the offscreen platform (qt6-qpa-plugins) in
# Noto Sans, with Noto's Arabic and Hebrew faces and DejaVu Sans for the
# characters it lacks. Chinese and Japanese names need a face of their own:
# WenQuanYi Micro Hei is a small one (5 MB installed, where Noto's CJK
# faces take 90 MB), recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core, fonts-noto-core")
# libxlsxwriter is opened when the first spreadsheet is written, not linked
# (outputs/XlsxLibrary.h), so dpkg-shlibdeps does not see it: the package
# that holds the library the build was made against is named here.
find_program(SFERANDI_DPKG_QUERY dpkg-query)
if(SFERANDI_DPKG_QUERY)
    get_filename_component(xlsxwriter_folder "${SFERANDI_XLSXWRITER_LIBRARY}" DIRECTORY)
    execute_process(
        COMMAND ${SFERANDI_DPKG_QUERY} -S "${xlsxwriter_folder}/${SFERANDI_XLSXWRITER_SONAME}"
        OUTPUT_VARIABLE xlsxwriter_owner ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(REGEX MATCH "^[^:]+" SFERANDI_XLSXWRITER_PACKAGE "${xlsxwriter_owner}")
endif()
if(SFERANDI_XLSXWRITER_PACKAGE)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${SFERANDI_XLSXWRITER_PACKAGE}")
else()
    message(WARNING "no Debian package holds ${SFERANDI_XLSXWRITER_SONAME}: "
        "the package will not depend on it")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei")

include(CPack)
