# The Debian package: cpack -G DEB in the build folder writes
# zorvan_<version>-<revision>_<arch>.deb from the install rules. Run-time
# dependencies come from the program's shared libraries (dpkg-shlibdeps); the menu
# entry, the MIME type and the icons are registered by the triggers of
# shared-mime-info, desktop-file-utils and the icon cache, which watch the folders
# these files go to.
set(CPACK_PACKAGE_NAME zorvan)
set(CPACK_PACKAGE_VENDOR "The Zorvan developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# No Homepage field unless the build names a home page.
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZORVAN_HOMEPAGE_URL}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision of the packaging of this upstream version: 1.0-1.
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZORVAN_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZORVAN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zorvan opens one workout recorded by a heart-rate monitor (an .hrm file)
and shows heart rate, speed, cadence, altitude and power as curves, the time
spent in heart-rate zones and in cadence and speed bands, the altitude climbed
and descended, lap split tables and an editor for the file's text. For
beat-to-beat recordings it shows the heart-rate variability: SDNN, RMSSD,
pNN50, a Poincare plot and the LF and HF power of the spectrum.
.
It prints reports and saves them as PDF and the chart as a picture; from the
command line, without a window, it exports PDF reports, PNG or BMP charts
and the heart-rate variability as CSV. Danish and English.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG pictures of the window are drawn by Qt's SVG icon engine, a plug-in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4)")
# Wanted, not needed to start: the fonts the window, the charts and the reports ask for
# ("Arial" and "MS Sans Serif" are drawn in Liberation Sans or Arimo, "Comic Sans MS"
# in Comic Neue, see src/report/designfonts.cpp), Qt's own Danish texts and Wayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-liberation2 | fonts-croscore, fonts-comic-neue, qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
