#!/usr/bin/env bash
# How the diagnostic of an unreadable timetable file names it: with the
# folder the program was started in, as a path a person can follow, from
# every kind of folder, for `data` and for a FILE named on the command line.
#
# usage: file_names.sh --list
#        file_names.sh --case NAME PROGRAM CHECK_PROGRAM
# --list prints the case names, one a line; --case runs one case and exits
# 0 (passed), 1 (failed) or 77 (skipped, with the reason printed).
# TIMETABLE_FAIL_SYSCALL, where set, is the library that makes a chosen
# system call fail (fail_syscall.c); TIMETABLE_SANITIZERS is set in a build
# under the sanitizers. Built for Windows (TIMETABLE_WINDOWS
# set), the programs run through $TIMETABLE_EMULATOR, and the cases that
# rest on POSIX behaviour are skipped.
set -u
export LC_ALL=C
failed=0

# Ends the case as skipped, saying why.
skip() {
  echo "skipped: $1"
  exit 77
}
posix_only() {
  [ -z "$windows" ] || skip "this case rests on POSIX behaviour"
}

# Runs PROGRAM [ARGUMENT] in FOLDER with no input, and compares its status
# and standard error with STATUS and the line EXPECTED.
expect() {  # what, folder, status, expected, program [argument]
  local what=$1 folder=$2 status=$3 expected=$4$cr
  shift 4
  (cd "$folder" && exec timeout 10 "${emulator[@]}" "$@" < /dev/null > "$work/out" 2> "$work/err")
  local got=$?
  [ "$got" = "$status" ] || { echo "$what: exit status $got, expected $status"; failed=1; }
  [ "$(cat "$work/err")" = "$expected" ] ||
    { echo "$what: standard error '$(cat "$work/err")', expected '$expected'"; failed=1; }
}

# The root folder's name ends in a separator already: no second one.
case_root_folder() {
  [ ! -e /data ] || skip "/data exists on this machine"
  expect "in the root folder" / 1 "timetable: cannot read ${root}data: No such file or directory" \
    "$program"
}
case_check_in_the_root_folder() {
  expect "check, in the root folder" / 2 \
    "timetable-check: cannot read ${root}$missing: No such file or directory" "$check_program" \
    "$missing"
}

# Any other folder needs a separator between its name and the file's.
case_in_a_folder() {
  expect "in a folder" x 1 "timetable: cannot read ${folder_x}${sep}data: No such file or directory" \
    "$program"
}

# A name that names its folder itself is shown as given.
case_absolute_name() {
  expect "absolute name" x 2 "timetable-check: cannot read /$missing/data: No such file or directory" \
    "$check_program" "/$missing/data"
}

# A FILE named on the command line, relative or absolute, from the root
# folder and from a subfolder: the folder goes in front of a relative name,
# just once, and nothing goes in front of an absolute one. Both programs name
# it alike; timetable-check ends with status 2 where timetable ends with 1.
expect_both() {  # folder, FILE, the path the diagnostic must name
  expect "in $1 with $2" "$1" 1 "timetable: cannot read $3: No such file or directory" \
    "$program" "$2"
  expect "check, in $1 with $2" "$1" 2 "timetable-check: cannot read $3: No such file or directory" \
    "$check_program" "$2"
}
case_file_on_the_command_line() {
  posix_only
  mkdir sub
  expect_both / "$missing" "/$missing"
  expect_both / "$missing/week" "/$missing/week"
  expect_both / "/$missing/week" "/$missing/week"
  expect_both "$work/sub" week "$work/sub/week"
  expect_both "$work/sub" ../week "$work/sub/../week"
  expect_both "$work/sub" "$work/week" "$work/week"
}

# A current folder that has been removed has no name (getcwd fails): the
# file is named as the program opened it.
case_removed_folder() {
  posix_only
  mkdir gone
  (cd gone && rmdir "$work/gone" &&
    exec timeout 10 "$program" < /dev/null > "$work/out" 2> "$work/err")
  local status=$?
  [ "$status" = 1 ] || { echo "removed folder: exit status $status, expected 1"; failed=1; }
  [ "$(cat err)" = "timetable: cannot read data: No such file or directory" ] ||
    { echo "removed folder: standard error '$(cat err)'"; failed=1; }
}

# The longest folder name shown has 4095 bytes, ended by a NUL in a buffer
# of 4096; a longer name is left out. The folders are made one at a time,
# since a path that long is too long to pass in one go.
long_folder() {  # length: descends from $work into a new folder whose name has that length
  local length=$1 part
  cd "$work" || return 1
  mkdir -p "long$length" && cd "long$length" || return 1
  while [ $((${#PWD} + 201)) -lt "$length" ]; do
    part=$(printf '%0200d' 0)
    mkdir -p "$part" && cd "$part" || return 1
  done
  part=$(printf '%0*d' $((length - ${#PWD} - 1)) 0)
  mkdir -p "$part" && cd "$part"
}
case_long_folder_names() {
  posix_only
  local length status expected
  for length in 4095 4096; do
    (long_folder "$length" && [ ${#PWD} = "$length" ] &&
      exec timeout 10 "$program" < /dev/null > "$work/out" 2> "$work/err")
    status=$?
    expected="timetable: cannot read data: No such file or directory"
    [ "$length" = 4095 ] &&
      expected="timetable: cannot read $(long_folder 4095 && echo "$PWD")/data: No such file or directory"
    [ "$status" = 1 ] || { echo "folder of $length bytes: exit status $status, expected 1"; failed=1; }
    [ "$(cat err)" = "$expected" ] ||
      { echo "folder of $length bytes: standard error '$(cut -c1-80 err)...'"; failed=1; }
  done
}

# Outside the root of a chroot the kernel gives the current folder as
# "(unreachable)/..." and getcwd fails, with that text left in its buffer.
# Only root may chroot; the program and its libraries are copied in. The
# sanitizers' runtime needs /proc, which the jail lacks.
case_outside_a_chroot() {
  posix_only
  [ "$(id -u)" = 0 ] || skip "only root may chroot"
  command -v ldd > /dev/null || skip "ldd is not installed"
  [ -z "${TIMETABLE_SANITIZERS:-}" ] || skip "the sanitizers' runtime needs /proc"
  mkdir -p jail outside
  cp "$program" jail/timetable
  local library status
  for library in $(ldd "$program" | grep -o '/[^ ]*'); do
    mkdir -p "jail$(dirname "$library")" && cp "$library" "jail$library"
  done
  (cd outside && exec timeout 10 perl -e 'chroot("../jail") or exit 77; exec "/timetable"' \
    < /dev/null > "$work/out" 2> "$work/err")
  status=$?
  [ "$status" != 77 ] || skip "chroot is refused here"
  [ "$status" = 1 ] || { echo "outside a chroot: exit status $status, expected 1"; failed=1; }
  [ "$(cat err)" = "timetable: cannot read data: No such file or directory" ] ||
    { echo "outside a chroot: standard error '$(cat err)'"; failed=1; }
}

# A file that opens but cannot be read tells why, whatever the reason. The
# read that fails is the first one once the program runs, which under the
# sanitizers is their runtime's own.
case_read_fails() {
  posix_only
  [ -n "${TIMETABLE_FAIL_SYSCALL:-}" ] || skip "no library to make a system call fail here"
  [ -z "${TIMETABLE_SANITIZERS:-}" ] || skip "the sanitizers' runtime makes the first read itself"
  printf 'M 1 2 A3 A4.\n.\n' > x/data
  expect "read fails with EPERM" x 1 "timetable: cannot read $work/x/data: Operation not permitted" \
    env LD_PRELOAD="$TIMETABLE_FAIL_SYSCALL" FAIL_SYSCALL=read FAIL_ERRNO=1 "$program"
  expect "check, read fails with EPERM" x 2 \
    "timetable-check: cannot read $work/x/data: Operation not permitted" \
    env LD_PRELOAD="$TIMETABLE_FAIL_SYSCALL" FAIL_SYSCALL=read FAIL_ERRNO=1 "$check_program"
  [ "$(cat out)" = "" ] || { echo "check, read fails: standard output '$(cat out)'"; failed=1; }
}

if [ "${1:-}" = --list ]; then
  declare -F | sed -n 's/^declare -f case_//p'
  exit 0
fi
if [ "${1:-}" != --case ] || [ $# != 4 ] || [ "$(type -t "case_$2")" != function ]; then
  echo "usage: file_names.sh --list | --case NAME PROGRAM CHECK_PROGRAM" >&2
  exit 2
fi
name=$2
program=$(realpath "$3")
check_program=$(realpath "$4")
emulator=(${TIMETABLE_EMULATOR:+"$TIMETABLE_EMULATOR"})
windows=${TIMETABLE_WINDOWS:-}
cr=
[ -n "$windows" ] && cr=$'\r'
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'cd /; rm -rf "$work"' EXIT
cd "$work"
ulimit -f 65536  # 64 MiB a file: a program that writes on forever fails fast
missing=timetable-missing-$$-$RANDOM
mkdir x
if [ -n "$windows" ]; then
  # Wine shows the root of the Unix file system as the drive Z:, and a
  # diagnostic shows each backslash escaped, as two.
  root='Z:\\' sep='\\'
  folder_x="Z:${work//\//"$sep"}${sep}x"
else
  root=/ sep=/
  folder_x=$work/x
fi
"case_$name"
exit $failed
