#!/usr/bin/env bash
# Runs the program on one end-to-end case and compares what it did.
#
# usage: run_case.sh PROGRAM CASE_DIR
#
# CASE_DIR holds:
#   data       the timetable file, or a folder, copied into a fresh working
#              folder, links followed (absent: the program finds no file), or
#   data.sh    a script whose output is the timetable file; the case fails
#              when the script fails or writes nothing
#   data_size  (with data.sh) the number of bytes data.sh must write
#   input      standard input (absent: empty); a folder makes standard input
#              that folder, or
#   input.sh   a script whose output is standard input; the case fails
#              when the script fails or writes nothing
#   no_input   (any content) standard input is closed
#   args       the program's arguments, one a line (absent: none)
#   expected   the exact standard output
#   stderr     the exact standard error, with @WORK@ standing for the working
#              folder (absent: standard error must be empty)
#   status     the expected exit status (absent: 0)
#
# Built for Windows (TIMETABLE_WINDOWS set), the program runs through
# $TIMETABLE_EMULATOR, every line end it writes is CR LF, @WORK@ is the
# working folder as Windows names it, and a file NAME.windows, where
# present, takes the place of NAME.
#
# The program gets 10 seconds and may write at most 64 MiB, so that a
# regression that loops fails fast instead of filling the disk.
set -u
program=$1
case_dir=$2
run=(timeout 10 ${TIMETABLE_EMULATOR:+"$TIMETABLE_EMULATOR"} "$program")
if [ -f "$case_dir/args" ]; then
  mapfile -t args < "$case_dir/args"
  run+=("${args[@]}")
fi

# The file of the case that holds NAME on this system.
case_file() {
  if [ -n "${TIMETABLE_WINDOWS:-}" ] && [ -e "$case_dir/$1.windows" ]; then
    echo "$case_dir/$1.windows"
  else
    echo "$case_dir/$1"
  fi
}
# Standard input to standard output, with the system's line ends.
line_ends() {
  if [ -n "${TIMETABLE_WINDOWS:-}" ]; then perl -pe 's/\n/\r\n/g'; else cat; fi
}

work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT

# Runs the generator SCRIPT into FILE; a generator that fails or writes
# nothing would leave the case testing something else than it says.
generate() {  # script, file
  if ! bash "$1" > "$2"; then
    echo "$1 failed"
    exit 1
  fi
  if [ ! -s "$2" ]; then
    echo "$1 wrote nothing"
    exit 1
  fi
}
if [ -f "$case_dir/data.sh" ]; then
  generate "$case_dir/data.sh" "$work/data"
  if [ -f "$case_dir/data_size" ]; then
    size=$(wc -c < "$work/data")
    if [ "$size" != "$(cat "$case_dir/data_size")" ]; then
      echo "$case_dir/data.sh wrote $size bytes, not $(cat "$case_dir/data_size")"
      exit 1
    fi
  fi
elif [ -e "$case_dir/data" ]; then
  cp -RL "$case_dir/data" "$work/data"
fi
if [ -f "$case_dir/input.sh" ]; then
  generate "$case_dir/input.sh" "$work/input"
elif [ -e "$case_dir/input" ]; then
  cp -R "$case_dir/input" "$work/input"
else
  : > "$work/input"
fi

if [ -e "$case_dir/no_input" ]; then
  (cd "$work" && ulimit -f 65536 && exec "${run[@]}" <&- > output 2> errors)
else
  (cd "$work" && ulimit -f 65536 && exec "${run[@]}" < input > output 2> errors)
fi
status=$?
expected_status=$(cat "$(case_file status)" 2>/dev/null || echo 0)

failed=0
line_ends < "$(case_file expected)" > "$work/expected"
if ! cmp -s "$work/output" "$work/expected"; then
  echo "standard output differs from $(case_file expected):"
  cmp "$work/output" "$work/expected"
  diff <(od -c "$work/expected" | head -40) <(od -c "$work/output" | head -40)
  failed=1
fi
# Diagnostics show a backslash escaped, as two: on Windows every separator
# of a path.
work_name=$work
separator=/
if [ -n "${TIMETABLE_WINDOWS:-}" ]; then
  separator='\\'
  work_name="Z:${work//\//"$separator"}"
fi
if [ -f "$(case_file stderr)" ]; then
  # Each backslash doubled once more for sed's replacement text.
  expected_errors=$(line_ends < "$(case_file stderr)" |
    sed "s|@WORK@/|@WORK@${separator//\\/\\\\}|g; s|@WORK@|${work_name//\\/\\\\}|g"; echo .)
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
