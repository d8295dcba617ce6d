#!/usr/bin/env bash
# Builds everything and runs every test; a short run of each benchmark, only to see that it
# runs; then the engine and window tests again under ASan and UBSan, and a few seconds of each
# fuzz target (the formula reader, the reader of typed results); then, where the Windows Qt is
# cached, the Windows build and its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-debian-packages.sh
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default
bench/startup.sh --smoke
bench/variant_open.sh --smoke
for bench in engine_bench check_bench formula_bench; do
  QT_QPA_PLATFORM=offscreen build/default/bench/$bench --benchmark_min_time=0.01
done
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
# A few seconds of random input at the formula reader and typesetter and at the reader of typed
# results (a longer run: tools/fuzz.sh SECONDS).
tools/fuzz.sh 5
# The Windows build's tests under Wine, when this machine has built the Windows Qt before
# (tools/windows-build.sh); one line says so when it has not.
tools/windows-build.sh --if-cached
