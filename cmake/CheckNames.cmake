# Fails when a source file of SOURCE_DIR (and TESTS_DIR) names a control, handler,
# series or report element by a form designer's numbered name (Label31, SpinEdit18,
# Series9, SpeedButton6Click...), a handler after the designer's events (OpenExecute,
# FormCreate) or a class or file after the designer's form.
#   cmake -DSOURCE_DIR=<src> [-DTESTS_DIR=<tests>] -P CheckNames.cmake
cmake_minimum_required(VERSION 3.22)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckNames: set SOURCE_DIR")
endif()

set(kinds Label SpinEdit CheckBox TrackBar SpeedButton BitBtn ComboBox GroupBox Memo StaticText
  Chart Series QuickRep QRLabel QRBand QRChart QRMemo QRSysData QRShape QRImage Edit Panel
  TabSheet PageControl ToolButton ToolBar Bevel MaskEdit LineSeries DateTimePicker Image
  MainMenu OpenDialog SaveDialog Splitter RadioButton PopupMenu MenuItem)
list(JOIN kinds "|" kind_pattern)
set(numbered "(^|[^A-Za-z0-9_])(${kind_pattern})[0-9]+")
set(designer "(TVektaForm|TPrintVektaForm|TNewFileForm|vektaunit|printvektaunit|newfileUnit|FormCreate|[A-Z][A-Za-z0-9]*Execute([^A-Za-z0-9_]|$))")

# The tests' data (recordings, this check's own sample) and the file that registers
# this check are left out.
set(files "")
foreach(dir IN ITEMS ${SOURCE_DIR} ${TESTS_DIR})
  file(GLOB_RECURSE found RELATIVE ${dir} ${dir}/*.h ${dir}/*.cpp ${dir}/*.ui ${dir}/*.tsv ${dir}/CMakeLists.txt ${dir}/*.cmake)
  list(FILTER found EXCLUDE REGEX "^data/")
  if(dir STREQUAL "${TESTS_DIR}")
    list(REMOVE_ITEM found CMakeLists.txt)
  endif()
  list(TRANSFORM found PREPEND ${dir}/)
  list(APPEND files ${found})
endforeach()
list(SORT files)

set(faults "")
foreach(path IN LISTS files)
  file(STRINGS ${path} lines REGEX "${numbered}|${designer}")
  foreach(line IN LISTS lines)
    if(line MATCHES "${numbered}" OR line MATCHES "${designer}")
      string(STRIP "${line}" shown)
      list(APPEND faults "${path}: ${shown}")
    endif()
  endforeach()
  get_filename_component(name ${path} NAME)
  if(name MATCHES "${designer}")
    list(APPEND faults "${path}: file named after the designer's form")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Designer names instead of role names:\n  ${text}")
endif()
message(STATUS "Every name says its role")
