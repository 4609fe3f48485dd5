# The program on the desktop: the desktop entry, the AppStream metainfo, the MIME type of
# .hrm files and the icon as SVG and as PNG pictures drawn at build time from the SVG; and
# in the shell: the manual page and the completion of the command line in bash.
set(desktop_source ${CMAKE_CURRENT_LIST_DIR})
set(desktop_build ${CMAKE_BINARY_DIR}/desktop)

# The home page line only when the build names a home page.
if(ZORVAN_HOMEPAGE_URL STREQUAL "")
  set(zorvan_metainfo_homepage "")
else()
  set(zorvan_metainfo_homepage "\n  <url type=\"homepage\">${ZORVAN_HOMEPAGE_URL}</url>")
endif()
configure_file(${desktop_source}/${ZORVAN_APP_ID}.metainfo.xml.in
  ${desktop_build}/${ZORVAN_APP_ID}.metainfo.xml @ONLY)

add_executable(zorvan_iconrender ${desktop_source}/iconrender.cpp)
target_link_libraries(zorvan_iconrender PRIVATE Qt6::Gui Qt6::Svg)

set(zorvan_icon_sizes 16 22 24 32 48 64 128 256)
set(zorvan_icon_svg ${desktop_source}/${ZORVAN_APP_ID}.svg)
set(zorvan_icon_pngs)
foreach(size IN LISTS zorvan_icon_sizes)
  list(APPEND zorvan_icon_pngs ${desktop_build}/icons/${size}x${size}/apps/${ZORVAN_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${zorvan_icon_pngs}
  COMMAND zorvan_iconrender ${zorvan_icon_svg} ${desktop_build}/icons ${zorvan_icon_sizes}
  DEPENDS zorvan_iconrender ${zorvan_icon_svg}
  COMMENT "Drawing the program icon as PNG")
add_custom_target(zorvan_icon_pictures ALL DEPENDS ${zorvan_icon_pngs})

# The changelog of the packaging, named and compressed as Debian wants it.
set(zorvan_changelog ${desktop_build}/changelog.Debian.gz)
configure_file(${desktop_source}/changelog.in ${desktop_build}/changelog.Debian @ONLY)
configure_file(${desktop_source}/zorvan.1.in ${desktop_build}/zorvan.1 @ONLY)
add_custom_command(OUTPUT ${zorvan_changelog} ${desktop_build}/zorvan.1.gz
  COMMAND gzip -9nkf ${desktop_build}/changelog.Debian
  COMMAND gzip -9nkf ${desktop_build}/zorvan.1
  DEPENDS ${desktop_build}/changelog.Debian ${desktop_build}/zorvan.1
  COMMENT "Compressing the changelog and the manual page")
add_custom_target(zorvan_package_docs ALL DEPENDS ${zorvan_changelog} ${desktop_build}/zorvan.1.gz)

install(TARGETS zorvan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop_source}/${ZORVAN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_build}/${ZORVAN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_source}/${ZORVAN_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME ${ZORVAN_APP_ID}.xml)
install(FILES ${zorvan_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS zorvan_icon_sizes)
  install(FILES ${desktop_build}/icons/${size}x${size}/apps/${ZORVAN_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${desktop_build}/zorvan.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${desktop_source}/zorvan.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME zorvan)
# The licence is in the copyright file.
install(FILES ${desktop_source}/copyright ${zorvan_changelog}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorvan)
