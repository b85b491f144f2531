# Packages: a Debian package of the Linux programs, and, built with
# MinGW-w64 beside it, a zip of the Windows programs.
set(CPACK_PACKAGE_NAME timetable)
set(CPACK_PACKAGE_VENDOR "The timetable developers")
set(CPACK_PACKAGE_CONTACT "The timetable developers <maintainers@timetable.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "find the timetables in which chosen subjects fit together")
# Lines of at most 80 columns, as Debian's control files want them.
set(CPACK_PACKAGE_DESCRIPTION
    "timetable reads the lecture slots of every subject from a timetable file
and asks for a line of subjects. It reports every clash between their fixed
lectures, or else lists every timetable that also gives each subject one of
its alternative lectures, and how many there are. timetable-check shows how
timetable reads a timetable file and points at likely mistakes in it.")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CHECKSUM SHA256)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The dependencies are what the programs link: the C and C++ runtimes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Files for the .deb alone, added to its staging folder: lintian's override
# for the line editor linked in.
if(TIMETABLE_HAS_LINE_EDITOR)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/deb_only_files.cmake.in
                 ${PROJECT_BINARY_DIR}/deb_only_files.cmake @ONLY)
  set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/deb_only_files.cmake)
endif()

option(TIMETABLE_WINDOWS_ZIP "Build the Windows programs with MinGW-w64 and package them as a zip" OFF)
if(TIMETABLE_WINDOWS_ZIP)
  find_program(mingw_compiler x86_64-w64-mingw32-g++-posix)
  if(NOT mingw_compiler)
    message(FATAL_ERROR "The Windows zip needs MinGW-w64: apt-get install g++-mingw-w64-x86-64")
  endif()
  set(windows_dir ${PROJECT_BINARY_DIR}/windows)
  add_custom_target(windows_programs ALL
    COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${windows_dir}
            --toolchain ${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
            -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    COMMAND ${CMAKE_COMMAND} --build ${windows_dir}
    COMMENT "Building the Windows programs"
    VERBATIM)
  # CPack reads this once for each package: the zip takes the Windows tree.
  configure_file(${PROJECT_SOURCE_DIR}/cmake/cpack_per_package.cmake.in
                 ${PROJECT_BINARY_DIR}/cpack_per_package.cmake @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_per_package.cmake)
endif()

include(CPack)
