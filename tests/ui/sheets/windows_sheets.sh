#!/usr/bin/env bash
# The Windows program writes the same class set as the Linux one: both write sheets and key of
# a few variants into one PDF, the Windows program under Wine, and the two files' text, in the
# order it is drawn, must be the same, and set in as many faces of ours, all embedded. (A
# face's name in the file is its PostScript name on Linux, its family and style on Windows.)
#   windows_sheets.sh WINDOWS_PROGRAM LINUX_PROGRAM
set -euo pipefail
windows=$1
linux=$2
[ -x "$linux" ] || { echo "the Linux build's program is missing: $linux (cmake --build --preset default)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
arguments=(--tasks 1,2,3,4,5,6 --variants 1-3)
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$linux" "${arguments[@]}" \
  --sheets linux.pdf --key linux.pdf 2>/dev/null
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
echo "$(grep -c $'\f' windows.txt) pages read alike"
