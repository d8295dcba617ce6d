#!/usr/bin/env bash
# The Windows program writes the same class set as the Linux one: both write sheets and key of
# a few variants into one PDF, the Windows program under Wine, and the two files' text, in the
# order it is drawn, must be the same, and set in as many faces of ours, all embedded. (A
# face's name in the file is its PostScript name on Linux, its family and style on Windows.)
# A teacher's own task is among them, from the task folder of each: %APPDATA% on Windows.
#   windows_sheets.sh WINDOWS_PROGRAM LINUX_PROGRAM
set -euo pipefail
windows=$1
linux=$2
[ -x "$linux" ] || { echo "the Linux build's program is missing: $linux (cmake --build --preset default)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Task 6 of the course as a teacher's task 12, written as a teacher on Windows would save it.
source=$(cd "$(dirname "$0")/../../.." && pwd)/exercises/tasks/zadani-6.toml
cd "$work"
teachers_task() {
  mkdir -p "$1"
  sed 's/^number = 6$/number = 12/' "$source" | sed 's/$/\r/' >"$1/vlastni-12.toml"
}
teachers_task "$work/home/.local/share/seriove-systemy/zadani"
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')")
teachers_task "$appdata/seriove-systemy/zadani"
trap 'rm -rf "$work" "$appdata/seriove-systemy/zadani/vlastni-12.toml"' EXIT
arguments=(--tasks 1,2,3,4,5,6,7,8,12 --variants 1-3)
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME= \
  "$linux" "${arguments[@]}" --sheets linux.pdf --key linux.pdf 2>/dev/null
wine "$windows" "${arguments[@]}" --sheets windows.pdf --key windows.pdf
for build in linux windows; do
  [ -s $build.pdf ] || { echo "the $build program wrote no file"; exit 1; }
  # In drawing order: where two baselines nearly meet, the order of the page's layout could
  # differ by the platforms' fractions of a point.
  pdftotext -raw -enc UTF-8 $build.pdf $build.txt
  pdffonts $build.pdf | tail -n +3 | awk '{ print $1, $(NF - 4) }' | sed 's/^[A-Z]*+//' | sort >$build.fonts
done
diff -u linux.txt windows.txt || { echo "the Windows program's class set reads differently"; exit 1; }
[ "$(wc -l <linux.fonts)" -eq "$(wc -l <windows.fonts)" ] || { echo "the Windows program embeds other faces:"; cat windows.fonts; exit 1; }
grep -Evq '^(LMRoman10-|LatinModernRomanSheets)[A-Za-z]+ yes$' windows.fonts &&
  { echo "the Windows program embeds a face not ours, or not whole:"; cat windows.fonts; exit 1; }
grep -q "Zadání 12" windows.txt || { echo "the Windows program wrote no sheet of the teacher's task"; exit 1; }
echo "$(grep -c $'\f' windows.txt) pages read alike"
