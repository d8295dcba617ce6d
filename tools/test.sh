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
# Independent tests side by side, one per core; each window test has a home of its own.
jobs=$(nproc)
ctest --preset default -j "$jobs"
bench/startup.sh --smoke
bench/variant_open.sh --smoke
for bench in engine_bench check_bench formula_bench sheets_bench; do
  QT_QPA_PLATFORM=offscreen build/default/bench/$bench --benchmark_min_time=0.01
done
# The sanitize tree is built by Unix Makefiles, CMake's default generator on Linux, so that the
# build is proven with more than Ninja; a tree made earlier by Ninja is made anew.
if grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$' build/sanitize/CMakeCache.txt; then
  rm -rf build/sanitize
fi
cmake --preset sanitize >/dev/null
CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --build --preset sanitize
ctest --preset sanitize -j "$jobs"
# A few seconds of random input at the formula reader and typesetter and at the reader of typed
# results (a longer run: tools/fuzz.sh SECONDS).
tools/fuzz.sh 5
# The Windows build's tests under Wine, when this machine has built the Windows Qt before
# (tools/windows-build.sh); one line says so when it has not.
tools/windows-build.sh --if-cached
