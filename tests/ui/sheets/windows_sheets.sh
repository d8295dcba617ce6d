#!/usr/bin/env bash
# The Windows program writes the same class set as the Linux one: both write sheets and key of
# a few variants into one PDF, the Windows program under Wine, and the two files' text, page
# by page, and faces must be the same.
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
  pdftotext -enc UTF-8 $build.pdf $build.txt
  pdffonts $build.pdf | tail -n +3 | awk '{ print $1, $(NF - 4) }' | sed 's/^[A-Z]*+//' | sort >$build.fonts
done
diff -u linux.txt windows.txt || { echo "the Windows program's class set reads differently"; exit 1; }
diff -u linux.fonts windows.fonts || { echo "the Windows program embeds other faces"; exit 1; }
echo "$(grep -c $'\f' windows.txt) pages read alike"
