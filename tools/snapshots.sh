#!/usr/bin/env bash
# Writes PNGs of every window (fresh, marked after a wrong answer, solved) into snapshots/.
# SNAPSHOT_SCREEN=800x600 (default 1280x1024) shows them as on a smaller screen, where they
# are fitted onto it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target window_snapshots
rm -rf snapshots
size=${SNAPSHOT_SCREEN:-1280x1024}
screen=$(mktemp --suffix=.json)
trap 'rm -f "$screen"' EXIT
printf '{ "screens": [ { "name": "Screen", "x": 0, "y": 0, "width": %d, "height": %d } ] }\n' \
  "${size%x*}" "${size#*x}" >"$screen"
QT_QPA_PLATFORM=offscreen:configfile=$screen build/default/tools/snapshots/window_snapshots snapshots
