#!/usr/bin/env bash
# The program as a person or another program meets it live: through a pipe
# that answers only after the prompt has arrived, an input that fails in the
# middle of a line, a terminal, and a timetable file it may not read.
#
# usage: live_dialogue.sh PROGRAM
# Built for Windows (TIMETABLE_WINDOWS set), the program runs through
# $TIMETABLE_EMULATOR, writes CR LF line ends, and only the pipe is tried:
# the other cases rest on POSIX (non-blocking pipes, terminals, users).
set -u
export LC_ALL=C
program=$(realpath "$1")
run=(timeout 20 ${TIMETABLE_EMULATOR:+"$TIMETABLE_EMULATOR"} "$program")
windows=${TIMETABLE_WINDOWS:-}
nl=$'\n'
[ -n "$windows" ] && nl=$'\r\n'
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT
cd "$work"
ulimit -f 65536  # 64 MiB a file: a program that writes on forever fails fast
failed=0
fail() { echo "$1"; failed=1; }

prompt="${nl}Type in your subject choices A..Z followed by a full stop, or . to quit "
printf 'M 1 2 A3 A4.\nP 5 A3 A6.\nH 1.\n.\n' > data

# Reads exactly $1 bytes from the program into $got, waiting at most 5 s.
receive() {
  got=
  IFS= read -r -d '' -N "$1" -t 5 got <&"${dialogue[0]}"
}

# The prompt must arrive before the program waits for the line it asks for:
# this side sends nothing until it has read the whole prompt.
coproc dialogue { exec "${run[@]}" 2> err; }
receive ${#prompt}
[ "$got" = "$prompt" ] || fail "prompt before the first line: got '$got'"
printf 'mh.\n' >&"${dialogue[1]}"
answer="${nl}H * M clashes${nl}"
receive $((${#answer} + ${#prompt}))
[ "$got" = "$answer$prompt" ] || fail "prompt before the second line: got '$got'"
printf '.\n' >&"${dialogue[1]}"
wait "$dialogue_PID"
status=$?
[ "$status" = 0 ] || fail "live dialogue: exit status $status"
[ -n "$windows" ] && exit $failed

# A read that fails after part of a line (here a non-blocking pipe that is
# empty for now) ends the dialogue at once, without answering that part.
{ printf 'MP'; sleep 1; } | perl -MFcntl -e 'fcntl(STDIN, F_SETFL, O_NONBLOCK) or die; exec @ARGV' \
  timeout 10 "$program" > out 2> err
status=$?
[ "$status" = 2 ] || fail "read error: exit status $status, expected 2"
[ "$(cat out; echo .)" = "$prompt." ] || fail "read error: standard output '$(cat out)'"
[ "$(cat err)" = "timetable: read error: Resource temporarily unavailable" ] ||
  fail "read error: standard error '$(cat err)'"

# On a terminal the missing-file message, the diagnostic and the shell's next
# prompt each start a line of their own.
mkdir empty
(cd empty && timeout 10 script -qec "$program" /dev/null < /dev/null > ../terminal)
status=$?
expected=$'timetable file could not be found\r\ntimetable: cannot read '"$work"$'/empty/data: No such file or directory\r\n'
[ "$status" = 1 ] || fail "terminal: exit status $status, expected 1"
[ "$(cat terminal; echo .)" = "$expected." ] || fail "terminal: got '$(cat terminal)'"

# A timetable file without read permission. Root reads every file, so as
# root the program runs as nobody.
mkdir locked && cp data locked/ && chmod 000 locked/data && chmod 755 "$work" locked
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
(cd locked && timeout 10 "${as_user[@]}" "$program" < /dev/null > ../out 2> ../err)
status=$?
[ "$status" = 1 ] || fail "unreadable data: exit status $status, expected 1"
[ "$(cat out)" = "timetable file could not be found" ] || fail "unreadable data: standard output '$(cat out)'"
[ "$(cat err)" = "timetable: cannot read $work/locked/data: Permission denied" ] ||
  fail "unreadable data: standard error '$(cat err)'"

exit $failed
