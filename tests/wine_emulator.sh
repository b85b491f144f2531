#!/usr/bin/env bash
# cmake/wine_emulator.sh tries a program again only when Wine itself failed
# to start it, notes each retry, and passes on everything the program does,
# its failures included, without trying it again. A stand-in for wine plays
# both parts: it fails to start as Wine does for its first FAILS calls, and
# then runs the "program", a shell command.
#
# usage: wine_emulator.sh EMULATOR
set -u
emulator=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "$1"; failed=1; }

cat > "$work/wine" <<'WINE'
#!/usr/bin/env bash
calls=$(($(cat "$COUNT" 2>/dev/null || echo 0) + 1))
echo "$calls" > "$COUNT"
if [ "$calls" -le "$FAILS" ]; then
  echo "wine client error:0: recvmsg: Connection reset by peer" >&2
  exit 1
fi
exec bash -c "$1"
WINE
chmod +x "$work/wine"
export TIMETABLE_WINE=$work/wine COUNT=$work/count TIMETABLE_WINE_RETRIES=$work/retries

run() {  # fails, command: runs the command through the emulator with standard input "in"
  rm -f "$COUNT" "$TIMETABLE_WINE_RETRIES"
  FAILS=$1 timeout 10 "$emulator" "$2" <<< "in" > "$work/out" 2> "$work/err"
  status=$?
  calls=$(cat "$COUNT")
  retries=$(cat "$TIMETABLE_WINE_RETRIES" 2> /dev/null | wc -l)
}

# Wine fails to start the program twice: the third try runs it, and its
# output, standard error and status are what the emulator gives.
run 2 'cat; echo oops >&2; exit 3'
[ "$status" = 3 ] || fail "after two failed starts: status $status, expected 3"
[ "$(cat "$work/out")" = in ] || fail "after two failed starts: standard output '$(cat "$work/out")'"
[ "$(cat "$work/err")" = oops ] || fail "after two failed starts: standard error '$(cat "$work/err")'"
[ "$calls" = 3 ] || fail "after two failed starts: $calls tries, expected 3"
[ "$retries" = 2 ] || fail "after two failed starts: $retries retries noted, expected 2"

# A program that fails by itself is never tried again.
run 0 'echo "timetable: cannot read data" >&2; exit 1'
[ "$status" = 1 ] || fail "a failing program: status $status, expected 1"
[ "$calls" = 1 ] || fail "a failing program: $calls tries, expected 1"
[ "$(cat "$work/err")" = "timetable: cannot read data" ] ||
  fail "a failing program: standard error '$(cat "$work/err")'"

# Wine that never starts the program: three tries, then Wine's own failure.
run 5 'exit 0'
[ "$status" = 1 ] || fail "Wine never starting: status $status, expected 1"
[ "$calls" = 3 ] || fail "Wine never starting: $calls tries, expected 3"
grep -q '^wine client error' "$work/err" || fail "Wine never starting: its message is not passed on"

exit $failed
