# The program: the main window and the splash as a library (so that the widget
# tests can build the window), and the executable around them.
add_library(zorvan_window STATIC
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow.cpp ${CMAKE_CURRENT_LIST_DIR}/mainwindow.h ${CMAKE_CURRENT_LIST_DIR}/mainwindow.ui
  ${CMAKE_CURRENT_LIST_DIR}/windowview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/firstframe.cpp ${CMAKE_CURRENT_LIST_DIR}/firstframe.h
  ${CMAKE_CURRENT_LIST_DIR}/splash.cpp ${CMAKE_CURRENT_LIST_DIR}/splash.h ${CMAKE_CURRENT_LIST_DIR}/splash.ui
)
target_include_directories(zorvan_window PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(zorvan_window PUBLIC
  zorvan_view zorvan_reportform zorvan_seasonreport zorvan_commands zorvan_newfile zorvan_settingsform zorvan_language zorvan_accessibility zorvan_dialogs zorvan_chartwidget zorvan_version
  Qt6::Widgets Qt6::Svg)

# The pictures of the actions, the tool bar, the splash and the window.
file(GLOB zorvan_icon_files RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/icons/*.svg)
list(SORT zorvan_icon_files)
qt_add_resources(zorvan_window zorvan_icons
  PREFIX /
  BASE ${CMAKE_CURRENT_LIST_DIR}
  FILES ${zorvan_icon_files}
)

# The exports from the command line: the workout built from the file and the stored
# preferences, without any window.
add_library(zorvan_batchexport STATIC
  ${CMAKE_CURRENT_LIST_DIR}/batchexport.cpp ${CMAKE_CURRENT_LIST_DIR}/batchexport.h
  ${CMAKE_CURRENT_LIST_DIR}/summaryexport.cpp ${CMAKE_CURRENT_LIST_DIR}/summaryexport.h)
target_include_directories(zorvan_batchexport PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(zorvan_batchexport PUBLIC zorvan_workout zorvan_report zorvan_catalogues zorvan_commandline)

# The files named on the command line of the window.
add_library(zorvan_startfiles STATIC
  ${CMAKE_CURRENT_LIST_DIR}/startfiles.cpp ${CMAKE_CURRENT_LIST_DIR}/startfiles.h)
target_link_libraries(zorvan_startfiles PUBLIC zorvan_window zorvan_commandline)

add_executable(zorvan ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(zorvan PRIVATE zorvan_batchexport zorvan_startfiles zorvan_window zorvan_commandline zorvan_heapreuse)
# The linker gathers the compilers' version strings into a .comment section, which
# Debian's packages leave out (dh_strip removes it); the program goes without it.
add_custom_command(TARGET zorvan POST_BUILD
  COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:zorvan>
  VERBATIM)

# The desktop files: entry, metainfo, MIME type, icons, and what installs them.
include(${CMAKE_CURRENT_LIST_DIR}/desktop/desktop.cmake)
