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
# FIT, TCX and GPX workouts with their expected figures, read in place likewise.
set(ZORVAN_WORKOUT_DATA_DIR "${PROJECT_SOURCE_DIR}/../shared/testdata/workouts" CACHE PATH
    "Folder of FIT, TCX and GPX workouts read by the tests and benchmarks")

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
    ZORVAN_WORKOUT_DATA="${ZORVAN_WORKOUT_DATA_DIR}"
    ZORVAN_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")
  # Rows of a table are named; their values stay out of the test names, which
  # would otherwise carry raw bytes and addresses that change from run to run.
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# zorvan_use_debian_build_flags(): compiles and links every target with the hardening
# flags Debian builds its packages with (dpkg-buildflags with all hardening features:
# stack protector, _FORTIFY_SOURCE, format checks, relro and bindnow), so that the
# build cpack packages is hardened as a Debian package is. The optimisation and debug
# flags stay those of the build type. Sanitizer builds and builds without
# optimisation (where _FORTIFY_SOURCE does nothing and glibc warns) go without them.
function(zorvan_use_debian_build_flags)
  if(ZORVAN_SANITIZE OR NOT CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release|MinSizeRel)$")
    message(STATUS "Debian build flags: not used in this ${CMAKE_BUILD_TYPE} build (sanitizers: ${ZORVAN_SANITIZE})")
    return()
  endif()
  find_program(ZORVAN_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT ZORVAN_DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags is not installed (dpkg-dev): building without Debian's hardening flags")
    return()
  endif()
  set(options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  if(options STREQUAL "")
    set(options "hardening=+all")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source folder: the file-prefix map it gives then maps the source to ".".
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${options}" ${ZORVAN_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${status})")
    endif()
    separate_arguments(value UNIX_COMMAND "${value}")
    list(FILTER value EXCLUDE REGEX "^-(O.*|g[0-9]*)$")
    set(${kind} ${value})
  endforeach()
  add_compile_options(${CPPFLAGS} ${CXXFLAGS})
  add_link_options(${LDFLAGS})
  list(JOIN CPPFLAGS " " cpp)
  list(JOIN CXXFLAGS " " cxx)
  list(JOIN LDFLAGS " " ld)
  message(STATUS "Debian build flags: ${cpp} ${cxx}; linking: ${ld}")
endfunction()
