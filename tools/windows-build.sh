#!/usr/bin/env bash
# The Windows build, in one command on Debian 12: a static Qt for Windows from Debian's own
# source (built once into a cache outside the tree, tools/windows/build-qt.sh), then the
# program and its tests cross-built with MinGW-w64 in build/windows/, every test run under
# Wine (the windows on Qt's offscreen platform), and the learners' ZIP:
# build/windows/seriove-systemy-<version>-windows-x64.zip.
#   --if-cached   do all of it only when the cached Qt is already there; otherwise say so
#                 in one line and stop (what tools/test.sh uses, so that CI never spends its
#                 time building Qt)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

if [ "${1:-}" = --if-cached ]; then
  if ! qt=$(tools/windows/build-qt.sh --cached-only); then
    echo "Windows tests skipped: no cached Windows Qt (tools/windows-build.sh builds it, about 40 minutes)."
    exit 0
  fi
fi

tools/install-debian-packages.sh g++-mingw-w64-x86-64-posix wine wine64 googletest \
  fonts-liberation fonts-dejavu-core
qt=$(tools/windows/build-qt.sh)
build=build/windows

# GoogleTest for Windows, from the source that Debian's googletest package ships.
googletest=$build/googletest
if [ ! -f "$googletest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$googletest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/mingw-w64.cmake" -DBUILD_GMOCK=OFF \
    -DCMAKE_INSTALL_PREFIX="$root/$googletest/install" >/dev/null
  cmake --build "$googletest/build" --target install >/dev/null
fi

# The program's icon is drawn by the program's own code; the Linux build's icon tool writes
# it as a Windows icon, which windres then compiles in. The Linux program writes the class set
# that the Windows program's is compared with.
cmake --preset default >/dev/null
cmake --build --preset default --target render_icons seriove-systemy
mkdir -p "$build"
QT_QPA_PLATFORM=offscreen build/default/tools/icons/render_icons ico "$build/program.ico"

cmake --preset windows -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DPROGRAM_WINDOWS_ICON="$root/$build/program.ico" >/dev/null
cmake --build --preset windows

# A Wine prefix of the build's own, so that nothing of a user's Wine set-up is touched.
export WINEPREFIX=$root/$build/wine WINEDEBUG=-all
# One Wine server for every test, with Wine's own services started beforehand: started by a
# test, they would hold its output open, and CTest would wait for them to end. A server left by
# an earlier run or by wineboot is not persistent: it ends a few seconds after its last client,
# under the first test ("recvmsg: Connection reset by peer"), and every test after it then
# starts a server and the services of its own. So whatever server there is goes first, and
# the persistent one starts only once it has gone.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
[ -f "$WINEPREFIX/system.reg" ] || { wineboot --init >/dev/null 2>&1 || true; }
wineserver -w 2>/dev/null || true
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wine cmd /c exit >/dev/null 2>&1 </dev/null
ctest --preset windows

# The learners' ZIP: the one program file and two texts, with Windows line ends.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
qt_debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
name=seriove-systemy-$version-windows-x64
stage=$build/zip/$name
rm -rf "$build/zip" && mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/seriove-systemy.exe" "$build/seriove-systemy.exe"
crlf() { sed 's/$/\r/'; }
{
  sed -e "s/@PROJECT_VERSION@/$version/g" -e "s/@QT_VERSION@/${qt_debian_version%%+*}/g" \
      -e "s/@QT_DEBIAN_VERSION@/$qt_debian_version/g" packaging/windows/LICENSE.txt.in
  cat /usr/share/common-licenses/LGPL-3
  printf '\n%s\n%s\n%s\n' \
    '==========================================================================' \
    'GNU GENERAL PUBLIC LICENSE, version 3' \
    '=========================================================================='
  cat /usr/share/common-licenses/GPL-3
} | crlf >"$stage/LICENSE.txt"
# Notepad reads UTF-8 without a mark since Windows 10; the mark keeps older editors right.
{ printf '\xef\xbb\xbf'; crlf <packaging/windows/CTIMNE.txt; } >"$stage/CTIMNE.txt"
zip=$build/$name.zip
rm -f "$zip"
(cd "$build/zip" && cmake -E tar cf "$root/$zip" --format=zip "$name")
echo "Windows ZIP: $zip"
