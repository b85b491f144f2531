# Line editing at a terminal with libedit. TIMETABLE_LINE_EDITING is AUTO
# (with libedit where it is found), ON (fail here without it) or OFF.
#
# libedit and what it needs (libtinfo, libbsd, libmd) are linked statically:
# loading four more shared libraries would make every start of timetable
# half as slow again, also where no terminal is there, and the .deb would
# need them installed. timetable_line_editor is the libedit editor, or the
# stand-in without one that timetable_no_line_editor always is.
set(TIMETABLE_LINE_EDITING AUTO CACHE STRING "Line editing at a terminal with libedit: AUTO, ON or OFF")
set_property(CACHE TIMETABLE_LINE_EDITING PROPERTY STRINGS AUTO ON OFF)

add_library(timetable_no_line_editor STATIC src/io/no_line_editor.cc)
target_link_libraries(timetable_no_line_editor PRIVATE timetable_io timetable_warnings)
set_target_properties(timetable_no_line_editor PROPERTIES CXX_EXTENSIONS OFF)

# Why the build goes without line editing; empty when it has it.
set(without_line_editing "")
if(TIMETABLE_LINE_EDITING STREQUAL "OFF")
  set(without_line_editing "TIMETABLE_LINE_EDITING is OFF")
elseif(WIN32)
  set(without_line_editing "Windows consoles edit lines themselves")
else()
  find_path(TIMETABLE_HISTEDIT_INCLUDE_DIR histedit.h)
  if(NOT TIMETABLE_HISTEDIT_INCLUDE_DIR)
    list(APPEND without_line_editing histedit.h)
  endif()
  set(line_editing_archives "")
  foreach(library edit tinfo bsd md)
    find_library(TIMETABLE_LIB${library}_ARCHIVE NAMES lib${library}.a)
    if(TIMETABLE_LIB${library}_ARCHIVE)
      list(APPEND line_editing_archives ${TIMETABLE_LIB${library}_ARCHIVE})
    else()
      list(APPEND without_line_editing lib${library}.a)
    endif()
  endforeach()
  if(without_line_editing)
    string(REPLACE ";" ", " without_line_editing "${without_line_editing}")
    set(without_line_editing "${without_line_editing} not found (apt-get install libedit-dev)")
  endif()
endif()

if(without_line_editing)
  if(TIMETABLE_LINE_EDITING STREQUAL "ON")
    message(FATAL_ERROR "TIMETABLE_LINE_EDITING is ON, but: ${without_line_editing}")
  endif()
  message(STATUS "Line editing: off (${without_line_editing})")
  add_library(timetable_line_editor ALIAS timetable_no_line_editor)
  set(TIMETABLE_HAS_LINE_EDITOR FALSE)
else()
  message(STATUS "Line editing: libedit, linked statically")
  set(TIMETABLE_HAS_LINE_EDITOR TRUE)
  add_library(timetable_line_editor STATIC src/io/line_editor.cc src/io/history_file.cc
                                         src/io/editor_signals.cc src/io/terminal_type.cc
                                         src/io/refused_memory.cc)
  # A refused allocation in libedit or the terminal library ends the program
  # with a message (src/io/refused_memory.h), instead of a crash.
  target_link_options(timetable_line_editor INTERFACE -Wl,--wrap=malloc,--wrap=calloc,--wrap=realloc
                      -Wl,--wrap=strdup,--wrap=wcsdup)
  target_include_directories(timetable_line_editor PRIVATE ${TIMETABLE_HISTEDIT_INCLUDE_DIR})
  target_link_libraries(timetable_line_editor PRIVATE timetable_io timetable_warnings
                        ${line_editing_archives})
  set_target_properties(timetable_line_editor PROPERTIES CXX_EXTENSIONS OFF)
endif()
