# Helpers shared by the folders of the project.

# zorvan_part_enabled(<folder> <out-var>): whether src/<folder> is part of this build.
function(zorvan_part_enabled part out)
  if(ZORVAN_PARTS STREQUAL "" OR part IN_LIST ZORVAN_PARTS)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt and whose
# part (the name before the first "-") is enabled. Sub-folders are added in
# name order so that the build is the same on every machine.
function(zorvan_add_part_folders)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      string(REGEX REPLACE "-.*$" "" part ${child})
      zorvan_part_enabled(${part} enabled)
      if(enabled)
        add_subdirectory(${child})
      endif()
    endif()
  endforeach()
endfunction()

# Recordings written by heart-rate monitors, read in place by some tests; those
# tests skip when the folder is absent (a clone of the project alone).
set(ZORVAN_DEVICE_DATA_DIR "${PROJECT_SOURCE_DIR}/../shared/testdata/hrm-devices" CACHE PATH
    "Folder of device recordings read by the tests")

# zorvan_add_test(<name> SOURCES ... LIBS ... [GUI]): one GoogleTest executable
# registered with CTest. GUI tests get a QApplication on the offscreen platform.
function(zorvan_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} zorvan_testmain_gui)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} zorvan_testmain_core)
  endif()
  target_compile_definitions(${name} PRIVATE
    ZORVAN_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    ZORVAN_DEVICE_DATA="${ZORVAN_DEVICE_DATA_DIR}"
    ZORVAN_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")
  # Rows of a table are named; their values stay out of the test names, which
  # would otherwise carry raw bytes and addresses that change from run to run.
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
