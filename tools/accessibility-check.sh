#!/usr/bin/env bash
# Starts the program under Xvfb with its accessibility tree on the AT-SPI bus and works task 1
# through the bus alone. Needs at-spi2-core, python3-pyatspi, dbus and xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-debian-packages.sh at-spi2-core python3-pyatspi dbus
cmake --preset default >/dev/null
cmake --build --preset default --target seriove-systemy
if [ "${1:-}" != "--inside" ]; then
  exec xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- "$0" --inside
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
build/default/seriove-systemy &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
/usr/bin/python3 tools/accessibility_check.py seriove-systemy
