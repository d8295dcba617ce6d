#!/usr/bin/env bash
# Writes PNGs of every window (fresh, marked after a wrong answer, solved, each worked solution
# with its figures) into snapshots/.
#   SNAPSHOT_SCREEN=800x600 (default 1280x1024) shows them as on a smaller screen, where they
#     are fitted onto it;
#   SNAPSHOT_SCALE=2 draws them as a screen scaled 2× does (the screen keeps its logical size);
#   SNAPSHOT_FONTS=dejavu with no fonts but DejaVu, as the layout test's DejaVu-only run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target window_snapshots
rm -rf snapshots
size=${SNAPSHOT_SCREEN:-1280x1024}
scale=${SNAPSHOT_SCALE:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{ "screens": [ { "name": "Screen", "x": 0, "y": 0, "width": %d, "height": %d } ] }\n' \
  "$(awk -v n="${size%x*}" -v s="$scale" 'BEGIN { print int(n * s) }')" \
  "$(awk -v n="${size#*x}" -v s="$scale" 'BEGIN { print int(n * s) }')" >"$work/screen.json"
export QT_QPA_PLATFORM=offscreen:configfile=$work/screen.json QT_SCALE_FACTOR=$scale
if [[ ${SNAPSHOT_FONTS:-} == dejavu ]]; then
  cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
  export FONTCONFIG_FILE=$work/fonts.conf
fi
build/default/tools/snapshots/window_snapshots snapshots
