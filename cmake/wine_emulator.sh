#!/usr/bin/env bash
# Runs a Windows program under Wine for the tests, as CMake's emulator.
#
# usage: wine_emulator.sh PROGRAM [ARGUMENT...]
#
# Now and then Wine itself fails to start a program: it ends at once with a
# status other than 0 and a line of its own on standard error, starting
# "wine: " or "wine client error", before the program has run. Only that
# failure is tried again, at most twice more, and each retry is written to
# $TIMETABLE_WINE_RETRIES (a log that CI shows) or, without it, to standard
# error. Whatever the program itself does, its status and output included,
# is passed on as it is, and never retried.
set -u
wine=${TIMETABLE_WINE:-wine}
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for try in 1 2 3; do
  "$wine" "$@" 2> "$errors"
  status=$?
  first=$(head -n 1 "$errors")
  case $status:$first in
    0:* | *:) break ;;
    *:"wine: "* | *:"wine client error"*) ;;
    *) break ;;
  esac
  [ "$try" = 3 ] && break
  note="wine_emulator.sh: Wine failed to start $1 (status $status: $first); try $((try + 1)) of 3"
  if [ -n "${TIMETABLE_WINE_RETRIES:-}" ]; then
    echo "$note" >> "$TIMETABLE_WINE_RETRIES"
  else
    echo "$note" >&2
  fi
done
cat "$errors" >&2
exit "$status"
