#!/usr/bin/env bash
# Builds the program and starts it. Without a display it starts under a virtual one (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-debian-packages.sh
cmake --preset default >/dev/null
cmake --build --preset default --target seriove-systemy
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running under Xvfb (xvfb-run)."
  exec xvfb-run -a -s '-screen 0 1280x1024x24' build/default/seriove-systemy "$@"
fi
exec build/default/seriove-systemy "$@"
