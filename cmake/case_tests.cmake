# Registers a test script that holds many cases as one CTest test a case, so
# that each case passes, fails or is skipped on its own and a skip hides
# nothing that ran.
#
#   timetable_add_case_tests(PREFIX name INTERPRETER program SCRIPT file
#                            [ARGUMENTS arg...] [TIMEOUT seconds]
#                            [ENVIRONMENT VAR=value...] [PROPERTIES prop value...]
#                            [SKIP_REASON text])
#
# The script answers `SCRIPT --list` with its case names, one a line, and
# `SCRIPT --case NAME ARGUMENTS...` by running that one case and exiting 0
# (passed), 77 (skipped, with the reason printed) or anything else (failed).
# The list is read when CMake configures, and again whenever the script
# changes; a case is the test PREFIX.NAME. With SKIP_REASON, where the
# cases cannot run in this build at all, each is still registered and
# reports itself skipped with that reason.
function(timetable_add_case_tests)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "PREFIX;INTERPRETER;SCRIPT;TIMEOUT;SKIP_REASON"
                        "ARGUMENTS;ENVIRONMENT;PROPERTIES")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_SCRIPT})
  execute_process(COMMAND ${arg_INTERPRETER} ${arg_SCRIPT} --list
                  OUTPUT_VARIABLE names ERROR_VARIABLE errors RESULT_VARIABLE status
                  TIMEOUT 60)
  string(REGEX REPLACE "\n$" "" names "${names}")
  if(NOT status EQUAL 0 OR names STREQUAL "")
    message(FATAL_ERROR "${arg_SCRIPT} --list gave no cases (status ${status}): ${errors}")
  endif()
  string(REPLACE "\n" ";" names "${names}")
  foreach(name IN LISTS names)
    if(NOT name MATCHES "^[A-Za-z0-9_]+$")
      message(FATAL_ERROR "${arg_SCRIPT} --list: '${name}' is not a case name")
    endif()
    if(arg_SKIP_REASON)
      add_test(NAME ${arg_PREFIX}.${name}
               COMMAND sh -c "echo \"skipped: $0\"; exit 77" "${arg_SKIP_REASON}")
    else()
      add_test(NAME ${arg_PREFIX}.${name}
               COMMAND ${arg_INTERPRETER} ${arg_SCRIPT} --case ${name} ${arg_ARGUMENTS})
    endif()
    set_tests_properties(${arg_PREFIX}.${name} PROPERTIES SKIP_RETURN_CODE 77
                         TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${arg_ENVIRONMENT}" ${arg_PROPERTIES})
  endforeach()
endfunction()
