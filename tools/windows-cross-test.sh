#!/usr/bin/env bash
# Cross-builds the Qt-free engine and its GoogleTest tests for Windows with Debian's
# MinGW-w64 and runs them under Wine. GoogleTest is built for Windows first, from the source
# that Debian's googletest package ships. Slow the first time (Wine sets up its prefix).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-debian-packages.sh g++-mingw-w64-x86-64-posix wine wine64 googletest

googletest=build/windows-googletest
if [ ! -f "$googletest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$googletest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/windows/mingw-w64.cmake" -DBUILD_GMOCK=OFF \
    -DCMAKE_INSTALL_PREFIX="$PWD/$googletest/install" >/dev/null
  cmake --build "$googletest/build" --target install >/dev/null
fi

cmake --preset windows-cross >/dev/null
cmake --build --preset windows-cross --target engine_tests
exe=build/windows-cross/tests/engine/engine_tests.exe
file "$exe"
# A prefix of our own, so that nothing of a user's Wine set-up is touched or needed.
export WINEPREFIX=$PWD/build/windows-cross/wine WINEDEBUG=-all
wine "$exe"
