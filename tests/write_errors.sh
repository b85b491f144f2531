#!/usr/bin/env bash
# The program's output failing: a full device, a closed descriptor, a pipe
# whose reader has gone. Each must end the program promptly with a failure,
# never with status 0 or by writing on forever.
#
# usage: write_errors.sh PROGRAM CHECK_PROGRAM
# Built for Windows (TIMETABLE_WINDOWS set), the program runs through
# $TIMETABLE_EMULATOR and the failures Windows has are tested instead of
# those only POSIX has (a full device, SIGPIPE).
set -u
program=$(realpath "$1")
run=(timeout 10 ${TIMETABLE_EMULATOR:+"$TIMETABLE_EMULATOR"} "$program")
check_run=(timeout 10 ${TIMETABLE_EMULATOR:+"$TIMETABLE_EMULATOR"} "$(realpath "$2")")
windows=${TIMETABLE_WINDOWS:-}
cr=
[ -n "$windows" ] && cr=$'\r'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ulimit -f 65536  # 64 MiB a file: a program that writes on forever fails fast
failed=0

check() {  # what, status, expected status, stderr file, expected stderr line
  local expected_errors=${5:+$5$cr}
  if [ "$2" != "$3" ]; then echo "$1: exit status $2, expected $3"; failed=1; fi
  if [ "$(cat "$4")" != "$expected_errors" ]; then
    echo "$1: standard error '$(cat "$4")', expected '$expected_errors'"
    failed=1
  fi
}

printf 'M 1 2 A3 A4.\nP 5 A3 A6.\n.\n' > data
printf 'MP.\n.\n' > small
if [ -z "$windows" ]; then
  "${run[@]}" < small > /dev/full 2> err
  check "full device" $? 2 err "timetable: write error: No space left on device"
fi

"${run[@]}" < small >&- 2> err
check "closed standard output" $? 2 err "timetable: write error: Bad file descriptor"

"${run[@]}" < small > out 2> err
check "normal quit" $? 0 err ""

# Failures no device gives on demand, made by a library that fails one
# system call (TIMETABLE_FAIL_SYSCALL, Linux only): the reason reported is
# the system's, whatever it is, and a close of standard output that fails
# after every write went through still fails the program.
if [ -n "${TIMETABLE_FAIL_SYSCALL:-}" ]; then
  # The library goes into the program alone, not into timeout.
  failing=(timeout 10 env LD_PRELOAD="$TIMETABLE_FAIL_SYSCALL" FAIL_FD=1)
  "${failing[@]}" FAIL_SYSCALL=write FAIL_ERRNO=1 "$program" < small > out 2> err
  check "write fails with EPERM" $? 2 err "timetable: write error: Operation not permitted"
  "${failing[@]}" FAIL_SYSCALL=close FAIL_ERRNO=5 "$program" < small > out 2> err
  check "close fails with EIO" $? 2 err "timetable: write error: Input/output error"
  "${failing[@]}" FAIL_SYSCALL=close FAIL_ERRNO=5 "$(realpath "$2")" > out 2> err
  check "check, close fails with EIO" $? 2 err "timetable-check: write error: Input/output error"
fi

# timetable-check reports the same way, whether or not the file had warnings.
if [ -z "$windows" ]; then
  "${check_run[@]}" > /dev/full 2> err
  check "check, full device" $? 2 err "timetable-check: write error: No space left on device"
fi
"${check_run[@]}" >&- 2> err
check "check, closed standard output" $? 2 err "timetable-check: write error: Bad file descriptor"

# Nine subjects over nine slots, asked a hundred times: 1.7 GB of rows if the
# program kept writing after its reader left.
for key in A B C D E F G H I; do echo "$key A1A2A3A4A5A6A7A8A9."; done > data
for _ in $(seq 100); do echo ABCDEFGHI.; done > big

if [ -z "$windows" ]; then
  "${run[@]}" < big 2> err | head -c 1000 > /dev/null
  statuses=("${PIPESTATUS[@]}")
  check "reader gone" "${statuses[0]}" 141 err ""

  # With SIGPIPE ignored the write fails instead, and that is reported.
  (trap '' PIPE; "${run[@]}" < big 2> err | head -c 1000 > /dev/null; exit "${PIPESTATUS[0]}")
  check "reader gone, SIGPIPE ignored" $? 2 err "timetable: write error: Broken pipe"
else
  # Windows has no SIGPIPE: the write fails, and Windows calls that an
  # invalid argument.
  "${run[@]}" < big 2> err | head -c 1000 > /dev/null
  statuses=("${PIPESTATUS[@]}")
  check "reader gone" "${statuses[0]}" 2 err "timetable: write error: Invalid argument"
fi

exit $failed
