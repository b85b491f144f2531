#!/usr/bin/env bash
# How the diagnostic of an unreadable timetable file names it: with the
# folder the program was started in, as a path a person can follow, from
# every kind of folder, for `data` and for a FILE named on the command line.
#
# usage: file_names.sh PROGRAM CHECK_PROGRAM
# TIMETABLE_FAIL_SYSCALL, where set, is the library that makes a chosen
# system call fail (fail_syscall.c); without it the cases that need it are
# skipped. Built for Windows (TIMETABLE_WINDOWS set), the programs run
# through $TIMETABLE_EMULATOR and only the cases that need no POSIX
# behaviour are tried.
set -u
export LC_ALL=C
program=$(realpath "$1")
check_program=$(realpath "$2")
emulator=(${TIMETABLE_EMULATOR:+"$TIMETABLE_EMULATOR"})
windows=${TIMETABLE_WINDOWS:-}
cr=
[ -n "$windows" ] && cr=$'\r'
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'cd /; rm -rf "$work"' EXIT
cd "$work"
ulimit -f 65536  # 64 MiB a file: a program that writes on forever fails fast
failed=0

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

missing=timetable-missing-$$-$RANDOM
if [ -n "$windows" ]; then
  # Wine shows the root of the Unix file system as the drive Z:.
  root='Z:\' sep='\'
  folder_x="Z:${work//\//\\}\\x"
else
  root=/ sep=/
  folder_x=$work/x
fi

# The root folder's name ends in a separator already: no second one.
if [ ! -e /data ]; then
  expect "in the root folder" / 1 "timetable: cannot read ${root}data: No such file or directory" \
    "$program"
fi
expect "check, in the root folder" / 2 \
  "timetable-check: cannot read ${root}$missing: No such file or directory" "$check_program" "$missing"

# Any other folder needs a separator between its name and the file's.
mkdir x
expect "in a folder" x 1 "timetable: cannot read ${folder_x}${sep}data: No such file or directory" \
  "$program"

# A name that names its folder itself is shown as given.
expect "absolute name" x 2 "timetable-check: cannot read /$missing/data: No such file or directory" \
  "$check_program" "/$missing/data"

[ -n "$windows" ] && exit $failed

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
mkdir sub
expect_both / "$missing" "/$missing"
expect_both / "$missing/week" "/$missing/week"
expect_both / "/$missing/week" "/$missing/week"
expect_both "$work/sub" week "$work/sub/week"
expect_both "$work/sub" ../week "$work/sub/../week"
expect_both "$work/sub" "$work/week" "$work/week"

# A current folder that has been removed has no name (getcwd fails): the
# file is named as the program opened it.
mkdir gone
(cd gone && rmdir "$work/gone" &&
  exec timeout 10 "$program" < /dev/null > "$work/out" 2> "$work/err")
status=$?
[ "$status" = 1 ] || { echo "removed folder: exit status $status, expected 1"; failed=1; }
[ "$(cat err)" = "timetable: cannot read data: No such file or directory" ] ||
  { echo "removed folder: standard error '$(cat err)'"; failed=1; }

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

# Outside the root of a chroot the kernel gives the current folder as
# "(unreachable)/..." and getcwd fails, with that text left in its buffer.
# Only root may chroot; the program and its libraries are copied in. The
# sanitizers' runtime needs /proc, which the jail lacks.
if [ "$(id -u)" = 0 ] && command -v ldd > /dev/null && ! ldd "$program" | grep -q libasan; then
  mkdir -p jail outside
  cp "$program" jail/timetable
  for library in $(ldd "$program" | grep -o '/[^ ]*'); do
    mkdir -p "jail$(dirname "$library")" && cp "$library" "jail$library"
  done
  (cd outside && exec timeout 10 perl -e 'chroot("../jail") or exit 77; exec "/timetable"' \
    < /dev/null > "$work/out" 2> "$work/err")
  status=$?
  if [ "$status" != 77 ]; then
    [ "$status" = 1 ] || { echo "outside a chroot: exit status $status, expected 1"; failed=1; }
    [ "$(cat err)" = "timetable: cannot read data: No such file or directory" ] ||
      { echo "outside a chroot: standard error '$(cat err)'"; failed=1; }
  fi
fi

# A file that opens but cannot be read tells why, whatever the reason. The
# read that fails is the first one once the program runs, which under the
# sanitizers is their runtime's own: there this case is skipped.
if [ -n "${TIMETABLE_FAIL_SYSCALL:-}" ] && ! ldd "$program" | grep -q libasan; then
  printf 'M 1 2 A3 A4.\n.\n' > x/data
  expect "read fails with EPERM" x 1 "timetable: cannot read $work/x/data: Operation not permitted" \
    env LD_PRELOAD="$TIMETABLE_FAIL_SYSCALL" FAIL_SYSCALL=read FAIL_ERRNO=1 "$program"
  expect "check, read fails with EPERM" x 2 \
    "timetable-check: cannot read $work/x/data: Operation not permitted" \
    env LD_PRELOAD="$TIMETABLE_FAIL_SYSCALL" FAIL_SYSCALL=read FAIL_ERRNO=1 \
    "$check_program"
  [ "$(cat out)" = "" ] || { echo "check, read fails: standard output '$(cat out)'"; failed=1; }
fi

exit $failed
