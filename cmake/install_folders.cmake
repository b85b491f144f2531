# Run by `cmake --install` before it writes a file: notes the folders that
# this install is about to create, so that uninstalling can remove them again
# once they are empty, and only them. FOLDERS is the list of folders the
# install writes into, relative to the prefix; the notes go to RECORD, after
# those of an earlier install that are still there. An install into a
# staging folder (DESTDIR, as CPack makes) is never uninstalled: nothing is
# noted for it.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(created "")
if(EXISTS "${RECORD}")
  file(STRINGS "${RECORD}" earlier)
  foreach(folder IN LISTS earlier)
    if(IS_DIRECTORY "${folder}")
      list(APPEND created "${folder}")
    endif()
  endforeach()
endif()
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
foreach(relative IN LISTS FOLDERS)
  set(folder "${prefix}/${relative}")
  # The folder and each one above it, up to the prefix, that is not there yet.
  while(NOT EXISTS "${folder}")
    list(APPEND created "${folder}")
    if(folder STREQUAL prefix)
      break()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES created)
list(JOIN created "\n" text)
file(WRITE "${RECORD}" "${text}\n")
