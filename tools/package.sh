#!/usr/bin/env bash
# Builds the program and makes its Debian package in build/default/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-debian-packages.sh
cmake --preset default >/dev/null
cmake --build --preset default
cpack --preset default
