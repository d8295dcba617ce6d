#!/usr/bin/env bash
# Writes PNGs of every window (fresh, marked after a wrong answer, solved) into snapshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target window_snapshots
rm -rf snapshots
QT_QPA_PLATFORM=offscreen build/default/tools/snapshots/window_snapshots snapshots
