#!/usr/bin/env bash
# The program's output failing: a full device, a closed descriptor, a pipe
# whose reader has gone. Each must end the program promptly with a failure,
# never with status 0 or by writing on forever.
#
# usage: write_errors.sh --list
#        write_errors.sh --case NAME PROGRAM CHECK_PROGRAM
# --list prints the case names, one a line; --case runs one case and exits
# 0 (passed), 1 (failed) or 77 (skipped, with the reason printed).
# TIMETABLE_FAIL_SYSCALL, where set, is the library that makes a chosen
# system call fail (fail_syscall.c). Built for Windows (TIMETABLE_WINDOWS
# set), the program runs through $TIMETABLE_EMULATOR; the failures only
# POSIX has (a full device, SIGPIPE) are skipped there, and the reader that
# has gone is tested as Windows reports it.
set -u
failed=0

skip() {
  echo "skipped: $1"
  exit 77
}
posix_only() {
  [ -z "$windows" ] || skip "Windows has no $1"
}

check() {  # what, status, expected status, stderr file, expected stderr line
  local expected_errors=${5:+$5$cr}
  if [ "$2" != "$3" ]; then echo "$1: exit status $2, expected $3"; failed=1; fi
  if [ "$(cat "$4")" != "$expected_errors" ]; then
    echo "$1: standard error '$(cat "$4")', expected '$expected_errors'"
    failed=1
  fi
}

case_full_device() {
  posix_only /dev/full
  "${run[@]}" < small > /dev/full 2> err
  check "full device" $? 2 err "timetable: write error: No space left on device"
}
case_closed_standard_output() {
  "${run[@]}" < small >&- 2> err
  check "closed standard output" $? 2 err "timetable: write error: Bad file descriptor"
}
case_normal_quit() {
  "${run[@]}" < small > out 2> err
  check "normal quit" $? 0 err ""
}

# Failures no device gives on demand, made by a library that fails one
# system call (Linux only): the reason reported is the system's, whatever it
# is, and a close of standard output that fails after every write went
# through still fails the program. The library goes into the program alone,
# not into timeout.
failing() {
  [ -n "${TIMETABLE_FAIL_SYSCALL:-}" ] || skip "no library to make a system call fail here"
  failing=(timeout 10 env LD_PRELOAD="$TIMETABLE_FAIL_SYSCALL" FAIL_FD=1)
}
case_write_fails() {
  failing
  "${failing[@]}" FAIL_SYSCALL=write FAIL_ERRNO=1 "$program" < small > out 2> err
  check "write fails with EPERM" $? 2 err "timetable: write error: Operation not permitted"
}
case_close_fails() {
  failing
  "${failing[@]}" FAIL_SYSCALL=close FAIL_ERRNO=5 "$program" < small > out 2> err
  check "close fails with EIO" $? 2 err "timetable: write error: Input/output error"
}
case_check_close_fails() {
  failing
  "${failing[@]}" FAIL_SYSCALL=close FAIL_ERRNO=5 "$check_program" > out 2> err
  check "check, close fails with EIO" $? 2 err "timetable-check: write error: Input/output error"
}

# timetable-check reports the same way, whether or not the file had warnings.
case_check_full_device() {
  posix_only /dev/full
  "${check_run[@]}" > /dev/full 2> err
  check "check, full device" $? 2 err "timetable-check: write error: No space left on device"
}
case_check_closed_standard_output() {
  "${check_run[@]}" >&- 2> err
  check "check, closed standard output" $? 2 err "timetable-check: write error: Bad file descriptor"
}

# Nine subjects over nine slots, asked a hundred times: 1.7 GB of rows if the
# program kept writing after its reader left.
big_answers() {
  for key in A B C D E F G H I; do echo "$key A1A2A3A4A5A6A7A8A9."; done > data
  for _ in $(seq 100); do echo ABCDEFGHI.; done > big
}
case_reader_gone() {
  big_answers
  "${run[@]}" < big 2> err | head -c 1000 > /dev/null
  local statuses=("${PIPESTATUS[@]}")
  if [ -z "$windows" ]; then
    check "reader gone" "${statuses[0]}" 141 err ""
  else
    # Windows has no SIGPIPE: the write fails, and Windows calls that an
    # invalid argument.
    check "reader gone" "${statuses[0]}" 2 err "timetable: write error: Invalid argument"
  fi
}
# With SIGPIPE ignored the write fails instead, and that is reported.
case_reader_gone_signal_ignored() {
  posix_only SIGPIPE
  big_answers
  (trap '' PIPE; "${run[@]}" < big 2> err | head -c 1000 > /dev/null; exit "${PIPESTATUS[0]}")
  check "reader gone, SIGPIPE ignored" $? 2 err "timetable: write error: Broken pipe"
}

if [ "${1:-}" = --list ]; then
  declare -F | sed -n 's/^declare -f case_//p'
  exit 0
fi
if [ "${1:-}" != --case ] || [ $# != 4 ] || [ "$(type -t "case_$2")" != function ]; then
  echo "usage: write_errors.sh --list | --case NAME PROGRAM CHECK_PROGRAM" >&2
  exit 2
fi
program=$(realpath "$3")
check_program=$(realpath "$4")
run=(timeout 10 ${TIMETABLE_EMULATOR:+"$TIMETABLE_EMULATOR"} "$program")
check_run=(timeout 10 ${TIMETABLE_EMULATOR:+"$TIMETABLE_EMULATOR"} "$check_program")
windows=${TIMETABLE_WINDOWS:-}
cr=
[ -n "$windows" ] && cr=$'\r'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ulimit -f 65536  # 64 MiB a file: a program that writes on forever fails fast
printf 'M 1 2 A3 A4.\nP 5 A3 A6.\n.\n' > data
printf 'MP.\n.\n' > small
"case_$2"
exit $failed
