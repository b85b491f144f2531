#!/usr/bin/env bash
# Runs the program on one end-to-end case and compares what it did.
#
# usage: run_case.sh PROGRAM CASE_DIR
#
# CASE_DIR holds:
#   data       the timetable file, or a folder, copied into a fresh working
#              folder, links followed (absent: the program finds no file), or
#   data.sh    a script whose output is the timetable file
#   input      standard input (absent: empty), or
#   input.sh   a script whose output is standard input
#   expected   the exact standard output
#   status     the expected exit status (absent: 0)
set -u
program=$1
case_dir=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -f "$case_dir/data.sh" ]; then
  bash "$case_dir/data.sh" > "$work/data"
elif [ -e "$case_dir/data" ]; then
  cp -RL "$case_dir/data" "$work/data"
fi
if [ -f "$case_dir/input.sh" ]; then
  bash "$case_dir/input.sh" > "$work/input"
elif [ -f "$case_dir/input" ]; then
  cp "$case_dir/input" "$work/input"
else
  : > "$work/input"
fi

(cd "$work" && exec "$program" < input > output)
status=$?
expected_status=$(cat "$case_dir/status" 2>/dev/null || echo 0)

failed=0
if ! cmp -s "$work/output" "$case_dir/expected"; then
  echo "standard output differs from $case_dir/expected:"
  cmp "$work/output" "$case_dir/expected"
  diff <(od -c "$case_dir/expected" | head -40) <(od -c "$work/output" | head -40)
  failed=1
fi
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
exit $failed
