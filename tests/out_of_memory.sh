#!/usr/bin/env bash
# timetable-check, refused memory at every step of its work, must say so
# and end with status 2, never abort.
#
# usage: out_of_memory.sh TIMETABLE_CHECK
#
# A small library put in front of the C library makes malloc fail after
# FAIL_AFTER calls; the program runs with a file that needs memory for its
# warnings, its table and their text. Exits 77 (skipped) where no such
# library can be put in front: on Windows, and under the sanitizers, whose
# runtime owns malloc (TIMETABLE_SANITIZERS set).
set -u
program=$1
if [ -n "${TIMETABLE_WINDOWS:-}" ]; then
  echo "skipped: Windows has no dynamic loader to put a failing malloc in front"
  exit 77
fi
if [ -n "${TIMETABLE_SANITIZERS:-}" ]; then
  echo "skipped: the sanitizers' runtime owns malloc"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/shim.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
static long calls;
void* malloc(size_t size) {
  static void* (*real)(size_t);
  if (real == NULL) real = (void* (*)(size_t))dlsym(RTLD_NEXT, "malloc");
  const char* limit = getenv("FAIL_AFTER");
  if (limit != NULL && ++calls > atol(limit)) {
    errno = ENOMEM;
    return NULL;
  }
  return real(size);
}
C
cc -shared -fPIC -o "$work/shim.so" "$work/shim.c" -ldl || exit 1
for _ in $(seq 300); do echo "M A 1 Room12. Mathematics"; done > "$work/data"
echo . >> "$work/data"

failed=0
for limit in 0 1 2 5 10 20 50 100 200 400; do
  FAIL_AFTER=$limit LD_PRELOAD=$work/shim.so timeout 10 "$program" "$work/data" > "$work/out" 2> "$work/err"
  status=$?
  errors=$(cat "$work/err")
  # Refused before it could open the file, it says that instead.
  case $status:$errors in
    "2:timetable-check: out of memory" | "2:timetable-check: cannot read "*": Cannot allocate memory") ;;
    1:) ;;  # it needed no more than that
    *) echo "FAIL_AFTER=$limit: status $status, standard error: $errors"; failed=1 ;;
  esac
done

# Memory refused while the table is built, after the warnings are written:
# the warnings still come out, each byte of them before the message, as one
# file holding both shows. Every limit up to the first one that suffices is
# tried, since where the table starts depends on the C library.
"$program" "$work/data" > "$work/full" 2> /dev/null
message="timetable-check: out of memory"
shown=0
limit=0
while [ $limit -lt 3000 ]; do
  FAIL_AFTER=$limit LD_PRELOAD=$work/shim.so timeout 10 "$program" "$work/data" > "$work/both" 2>&1
  [ $? -eq 2 ] || break
  case $(tail -n 1 "$work/both") in
    "$message")
      size=$(($(wc -c < "$work/both") - ${#message} - 1))
      if ! cmp -s -n "$size" "$work/both" "$work/full"; then
        echo "FAIL_AFTER=$limit: the output before the message is not the start of the report"
        failed=1
      fi
      [ "$size" -gt 0 ] && shown=1 ;;
    "timetable-check: cannot read "*) ;;
    *) echo "FAIL_AFTER=$limit: the message is not the last line"; failed=1 ;;
  esac
  limit=$((limit + 1))
done
if [ $shown -eq 0 ]; then
  echo "no limit showed the warnings written before memory ran out"
  failed=1
fi
exit $failed
