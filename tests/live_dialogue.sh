#!/usr/bin/env bash
# The program as a person or another program meets it live: through a pipe
# that answers only after the prompt has arrived, an input that fails in the
# middle of a line, a terminal, and a timetable file it may not read.
#
# usage: live_dialogue.sh --list
#        live_dialogue.sh --case NAME PROGRAM
# --list prints the case names, one a line; --case runs one case and exits
# 0 (passed), 1 (failed) or 77 (skipped, with the reason printed). Built
# for Windows (TIMETABLE_WINDOWS set), the program runs through
# $TIMETABLE_EMULATOR and writes CR LF line ends, and only the pipe is
# tried: the other cases rest on POSIX (non-blocking pipes, terminals,
# users).
set -u
export LC_ALL=C
failed=0
fail() { echo "$1"; failed=1; }
skip() {
  echo "skipped: $1"
  exit 77
}
posix_only() {
  [ -z "$windows" ] || skip "this case rests on POSIX behaviour"
}

# Reads exactly $1 bytes from the program into $got, waiting at most 5 s.
receive() {
  got=
  IFS= read -r -d '' -N "$1" -t 5 got <&"${dialogue[0]}"
}

# The prompt must arrive before the program waits for the line it asks for:
# this side sends nothing until it has read the whole prompt.
case_prompt_before_each_line() {
  coproc dialogue { exec "${run[@]}" 2> err; }
  receive ${#prompt}
  [ "$got" = "$prompt" ] || fail "prompt before the first line: got '$got'"
  printf 'mh.\n' >&"${dialogue[1]}"
  local answer="${nl}H * M clashes${nl}"
  receive $((${#answer} + ${#prompt}))
  [ "$got" = "$answer$prompt" ] || fail "prompt before the second line: got '$got'"
  printf '.\n' >&"${dialogue[1]}"
  wait "$dialogue_PID"
  local status=$?
  [ "$status" = 0 ] || fail "live dialogue: exit status $status"
}

# A read that fails after part of a line (here a non-blocking pipe that is
# empty for now) ends the dialogue at once, without answering that part.
case_read_error() {
  posix_only
  { printf 'MP'; sleep 1; } | perl -MFcntl -e 'fcntl(STDIN, F_SETFL, O_NONBLOCK) or die; exec @ARGV' \
    timeout 10 "$program" > out 2> err
  local status=$?
  [ "$status" = 2 ] || fail "read error: exit status $status, expected 2"
  [ "$(cat out; echo .)" = "$prompt." ] || fail "read error: standard output '$(cat out)'"
  [ "$(cat err)" = "timetable: read error: Resource temporarily unavailable" ] ||
    fail "read error: standard error '$(cat err)'"
}

# On a terminal the missing-file message, the diagnostic and the shell's next
# prompt each start a line of their own.
case_missing_file_at_a_terminal() {
  posix_only
  command -v script > /dev/null || skip "script (bsdutils) is not installed"
  mkdir empty
  (cd empty && timeout 10 script -qec "$program" /dev/null < /dev/null > ../terminal)
  local status=$?
  local expected=$'timetable file could not be found\r\ntimetable: cannot read '"$work"$'/empty/data: No such file or directory\r\n'
  [ "$status" = 1 ] || fail "terminal: exit status $status, expected 1"
  [ "$(cat terminal; echo .)" = "$expected." ] || fail "terminal: got '$(cat terminal)'"
}

# A timetable file without read permission. Root reads every file, so as
# root the program runs as nobody.
case_unreadable_data() {
  posix_only
  mkdir locked && cp data locked/ && chmod 000 locked/data && chmod 755 "$work" locked
  local as_user=()
  if [ "$(id -u)" = 0 ]; then
    command -v setpriv > /dev/null || skip "root reads every file, and setpriv is not installed"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  (cd locked && timeout 10 "${as_user[@]}" "$program" < /dev/null > ../out 2> ../err)
  local status=$?
  [ "$status" = 1 ] || fail "unreadable data: exit status $status, expected 1"
  [ "$(cat out)" = "timetable file could not be found" ] ||
    fail "unreadable data: standard output '$(cat out)'"
  [ "$(cat err)" = "timetable: cannot read $work/locked/data: Permission denied" ] ||
    fail "unreadable data: standard error '$(cat err)'"
}

if [ "${1:-}" = --list ]; then
  declare -F | sed -n 's/^declare -f case_//p'
  exit 0
fi
if [ "${1:-}" != --case ] || [ $# -lt 3 ] || [ "$(type -t "case_$2")" != function ]; then
  echo "usage: live_dialogue.sh --list | --case NAME PROGRAM" >&2
  exit 2
fi
program=$(realpath "$3")
run=(timeout 20 ${TIMETABLE_EMULATOR:+"$TIMETABLE_EMULATOR"} "$program")
windows=${TIMETABLE_WINDOWS:-}
nl=$'\n'
[ -n "$windows" ] && nl=$'\r\n'
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT
cd "$work"
ulimit -f 65536  # 64 MiB a file: a program that writes on forever fails fast
prompt="${nl}Type in your subject choices A..Z followed by a full stop, or . to quit "
printf 'M 1 2 A3 A4.\nP 5 A3 A6.\nH 1.\n.\n' > data
"case_$2"
exit $failed
