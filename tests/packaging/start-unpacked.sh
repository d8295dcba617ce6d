#!/usr/bin/env bash
# Starts the program as its unpacked menu entry would, on a virtual X server, from a directory
# far from the build tree, and waits for its main window to be on screen. Qt's warnings
# (a missing plugin, picture or translation) fail the check as surely as a crash does.
#   start-unpacked.sh ROOT DESKTOP_ENTRY_NAME MAIN_WINDOW_TITLE
set -euo pipefail
root=$(realpath "$1")
entry=$root/usr/share/applications/$2
title=$3
if [ -z "${INSIDE_XVFB:-}" ]; then
  INSIDE_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
fi

exec_line=$(sed -n 's/^Exec=//p' "$entry")
log=$(mktemp)
cd "$(mktemp -d)"
# What a desktop session provides, so that Qt has nothing to warn about.
export XDG_RUNTIME_DIR=$PWD
chmod 700 "$XDG_RUNTIME_DIR"
# The entry names the command alone, for the PATH to find where it was installed.
PATH=$root/usr/bin:$PATH LC_ALL=cs_CZ.UTF-8 $exec_line 2>"$log" &
program=$!
trap 'kill $program 2>/dev/null || true; rm -f "$log"' EXIT

for _ in $(seq 50); do
  if xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable'; then
    sleep 1  # for warnings that come just after the window
    kill -0 $program || { echo "the program ended after showing its window"; exit 1; }
    if [ -s "$log" ]; then echo "the program wrote:"; cat "$log"; exit 1; fi
    echo "'$exec_line' shows its main window '$title':"
    xwininfo -name "$title" | grep -E 'Map State|Width|Height'
    exit 0
  fi
  kill -0 $program 2>/dev/null || { echo "'$exec_line' ended without a window:"; cat "$log"; exit 1; }
  sleep 0.2
done
echo "no window '$title' within 10 s"; cat "$log"; exit 1
