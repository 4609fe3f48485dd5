# The Debian package: cpack -G DEB in the build folder writes zorvan_<version>_<arch>.deb
# from the install rules. Run-time dependencies come from the program's shared libraries
# (dpkg-shlibdeps); the menu entry, the MIME type and the icons are registered by the
# triggers of shared-mime-info, desktop-file-utils and the icon cache, which watch the
# folders these files go to.
set(CPACK_PACKAGE_NAME zorvan)
set(CPACK_PACKAGE_VENDOR "The Zorvan developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZORVAN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zorvan opens one workout recorded by a heart-rate monitor (an .hrm file) and
shows heart rate, speed and cadence as curves, the time spent in heart-rate
zones and in cadence and speed bands, lap split tables and an editor for the
file's text. It prints a one-page report and writes PDF reports and chart
pictures, also from the command line. Danish and English.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG pictures of the window are drawn by Qt's SVG icon engine, a plug-in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4)")
# Fonts to draw with, Qt's own Danish texts and Wayland: wanted, not needed to start.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core | fonts-liberation2, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
