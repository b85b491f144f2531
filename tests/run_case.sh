#!/usr/bin/env bash
# Runs the program on one end-to-end case and compares what it did.
#
# usage: run_case.sh PROGRAM CASE_DIR
#
# CASE_DIR holds:
#   data       the timetable file, or a folder, copied into a fresh working
#              folder, links followed (absent: the program finds no file), or
#   data.sh    a script whose output is the timetable file
#   input      standard input (absent: empty); a folder makes standard input
#              that folder, or
#   input.sh   a script whose output is standard input
#   no_input   (any content) standard input is closed
#   expected   the exact standard output
#   stderr     the exact standard error, with @WORK@ standing for the working
#              folder (absent: standard error must be empty)
#   status     the expected exit status (absent: 0)
#
# The program gets 10 seconds and may write at most 64 MiB, so that a
# regression that loops fails fast instead of filling the disk.
set -u
program=$1
case_dir=$2

work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT

if [ -f "$case_dir/data.sh" ]; then
  bash "$case_dir/data.sh" > "$work/data"
elif [ -e "$case_dir/data" ]; then
  cp -RL "$case_dir/data" "$work/data"
fi
if [ -f "$case_dir/input.sh" ]; then
  bash "$case_dir/input.sh" > "$work/input"
elif [ -e "$case_dir/input" ]; then
  cp -R "$case_dir/input" "$work/input"
else
  : > "$work/input"
fi

if [ -e "$case_dir/no_input" ]; then
  (cd "$work" && ulimit -f 65536 && exec timeout 10 "$program" <&- > output 2> errors)
else
  (cd "$work" && ulimit -f 65536 && exec timeout 10 "$program" < input > output 2> errors)
fi
status=$?
expected_status=$(cat "$case_dir/status" 2>/dev/null || echo 0)

failed=0
if ! cmp -s "$work/output" "$case_dir/expected"; then
  echo "standard output differs from $case_dir/expected:"
  cmp "$work/output" "$case_dir/expected"
  diff <(od -c "$case_dir/expected" | head -40) <(od -c "$work/output" | head -40)
  failed=1
fi
if [ -f "$case_dir/stderr" ]; then
  expected_errors=$(sed "s|@WORK@|$work|g" "$case_dir/stderr"; echo .)
else
  expected_errors=.
fi
errors=$(cat "$work/errors"; echo .)
if [ "$errors" != "$expected_errors" ]; then
  echo "standard error differs:"
  diff <(printf '%s' "${expected_errors%.}") <(printf '%s' "${errors%.}")
  failed=1
fi
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
exit $failed
