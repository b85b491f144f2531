#!/usr/bin/env bash
# The path that "cannot read PATH" names, for a relative and an absolute
# FILE, from the root folder and from a subfolder: the folder the program
# runs in goes in front of a relative name, just once, and nothing goes in
# front of an absolute one.
#
# usage: file_paths.sh PROGRAM CHECK_PROGRAM
# Built for Windows (TIMETABLE_WINDOWS set) it tries nothing: the
# end-to-end cases cover the paths Windows names from the working folder.
set -u
[ -n "${TIMETABLE_WINDOWS:-}" ] && exit 0
programs=("$(realpath "$1")" "$(realpath "$2")")
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT
mkdir "$work/sub"
failed=0
# A name no root folder holds.
absent=timetable-test-absent-$$-$RANDOM

# In folder $1, with FILE $2, standard error must name $3.
expect() {
  local status expected_status name
  for program in "${programs[@]}"; do
    (cd "$1" && timeout 10 "$program" "$2" < /dev/null > /dev/null 2> "$work/err")
    status=$?
    name=${program##*/}
    expected_status=1
    [ "$name" = timetable-check ] && expected_status=2
    if [ "$status" != "$expected_status" ]; then
      echo "$name in $1 with $2: exit status $status, expected $expected_status"
      failed=1
    fi
    local want="$name: cannot read $3: No such file or directory"
    if [ "$(cat "$work/err")" != "$want" ]; then
      echo "$name in $1 with $2: standard error '$(cat "$work/err")', expected '$want'"
      failed=1
    fi
  done
}

expect / "$absent" "/$absent"
expect / "$absent/week" "/$absent/week"
expect / "/$absent/week" "/$absent/week"
expect "$work/sub" week "$work/sub/week"
expect "$work/sub" ../week "$work/sub/../week"
expect "$work/sub" "$work/week" "$work/week"
exit $failed
