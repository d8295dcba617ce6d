#!/usr/bin/env bash
# Builds everything and runs every test; then the engine tests again under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-debian-packages.sh
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
