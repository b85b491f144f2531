#!/usr/bin/env bash
# Unpacks the packages that the package workflow wrote and runs end-to-end
# cases against the programs as installed: the .deb into a temporary root,
# and, under Wine where it is at hand, the Windows zip. Then installs the
# same build without root, as the README does into ~/.local, and uninstalls
# it again.
#
# usage: installed_package.sh PACKAGE_BUILD_DIR
set -u
build=$(realpath "$1")
tests=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() { echo "$1"; failed=1; }

debs=("$build"/timetable_*_amd64.deb)
[ -f "${debs[0]}" ] || { echo "no .deb in $build"; exit 1; }
dpkg-deb -x "${debs[0]}" "$root/deb"
for file in usr/bin/timetable usr/bin/timetable-check usr/share/man/man1/timetable.1.gz \
            usr/share/man/man1/timetable-check.1.gz usr/share/doc/timetable/copyright \
            usr/share/doc/timetable/changelog.gz; do
  [ -e "$root/deb/$file" ] || fail "the .deb lacks /$file"
done
# The line editor is linked in: the programs need no shared library but the
# C and C++ runtimes, and the package says whose code it holds.
if readelf -d "$root/deb/usr/bin/timetable" | grep -E 'NEEDED.*lib(edit|tinfo|bsd|md)\.'; then
  fail "installed timetable loads a line editing library"
fi
if [ -e "$root/deb/usr/share/lintian/overrides/timetable" ]; then
  grep -q '^libedit ' "$root/deb/usr/share/doc/timetable/copyright" ||
    fail "the .deb's copyright does not name libedit"
fi
bash "$tests/run_case.sh" "$root/deb/usr/bin/timetable" "$tests/e2e/worked_example" ||
  fail "installed timetable: worked example"
bash "$tests/run_case.sh" "$root/deb/usr/bin/timetable-check" "$tests/e2e_check/slips" ||
  fail "installed timetable-check: slips"

# Without root: `cmake --install` into a prefix of which one folder is
# there already. It writes no file that only the .deb needs, and
# uninstalling leaves the prefix as it was: the folders the install made are
# gone, the one that was there stays.
prefix=$root/home/.local
mkdir -p "$prefix/share/man"
cmake --install "$build" --prefix "$prefix" > /dev/null || fail "cmake --install failed"
[ -x "$prefix/bin/timetable" ] || fail "cmake --install wrote no bin/timetable"
[ ! -e "$prefix/share/lintian" ] || fail "cmake --install wrote lintian's override, which the .deb alone needs"
if [ -e "$root/deb/usr/share/doc/timetable/copyright" ] &&
   grep -q '^libedit ' "$root/deb/usr/share/doc/timetable/copyright"; then
  [ -e "$root/deb/usr/share/lintian/overrides/timetable" ] ||
    fail "the .deb holds libedit but lacks lintian's override"
fi
cmake --build "$build" --target uninstall > /dev/null || fail "uninstalling failed"
left=$(cd "$root/home" && find . | sort | tr '\n' ' ')
[ "$left" = ". ./.local ./.local/share ./.local/share/man " ] ||
  fail "after uninstalling, the prefix holds: $left"

# The README's commands, shown indented, run as written as root, on a
# machine without sudo as much as with it.
if grep -nE '^    .*\bsudo\b' "$tests/../README.md"; then
  fail "README.md shows a command that needs sudo, which root may not have"
fi

zips=("$build"/timetable-*-windows-x86_64.zip)
[ -f "${zips[0]}" ] || { echo "no Windows zip in $build"; exit 1; }
(cd "$root" && cmake -E tar xf "${zips[0]}")
folder=$root/$(basename "${zips[0]}" .zip)
for file in timetable.exe timetable-check.exe README.txt LICENSE.txt; do
  [ -e "$folder/$file" ] || fail "the zip lacks $file"
done
for file in README.txt LICENSE.txt; do
  perl -ne 'exit 1 if !/\r\n\z/' "$folder/$file" || fail "$file in the zip has a line not ended by CR LF"
done
if ! command -v wine > /dev/null; then
  fail "wine is not installed: the zip's programs could not be run"
else
  export TIMETABLE_WINDOWS=1 TIMETABLE_EMULATOR=wine WINEDEBUG=-all
  wineserver -p < /dev/null > /dev/null 2>&1
  bash "$tests/run_case.sh" "$folder/timetable.exe" "$tests/e2e/worked_example" ||
    fail "unzipped timetable.exe: worked example"
  bash "$tests/run_case.sh" "$folder/timetable-check.exe" "$tests/e2e_check/slips" ||
    fail "unzipped timetable-check.exe: slips"
  wineserver -k 2> /dev/null
fi
[ "$failed" = 0 ] && echo "installed packages: all cases passed"
exit $failed
