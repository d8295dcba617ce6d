#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows from Debian's own qt6-base source package, with
# Debian's MinGW-w64, into a cache outside the tree, and prints the install prefix.
# Debian's Qt tools of the same version serve as the host tools (moc, rcc, uic).
# The first run takes about 40 minutes on two cores; later runs find the cache at once.
#   --cached-only   print the prefix if that Qt is already built, else fail at once
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

cache=${XDG_CACHE_HOME:-$HOME/.cache}/seriove-systemy
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
upstream=${version%%+*}

# Everything that changes the built Qt goes into the cache key.
options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_libjpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF
  # The wintab header is not in Debian's source. Direct2D itself stays on: without it Qt 6.4
  # leaves out the DirectWrite font database that the Windows platform plugin still calls.
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF
  -DFEATURE_testlib=ON
)
key=$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-12)
prefix=$cache/qt-$upstream-windows-x64-static-$key

if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$prefix"
  exit 0
fi
[ "${1:-}" = --cached-only ] && exit 1

"$here/../install-debian-packages.sh" dpkg-dev patch g++-mingw-w64-x86-64-posix qt6-base-dev-tools >&2

# apt-get source needs a source entry: the system's own Debian entries, as deb-src.
# Nothing of a mirror's address is written here; it is read from the system's sources.
src_list=/etc/apt/sources.list.d/seriove-systemy-deb-src.sources
if ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  entries=$(
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && grep -qi '^URIs:.*debian' "$f" && sed 's/^Types: *deb$/Types: deb-src/' "$f" && echo
    done
    if [ -f /etc/apt/sources.list ]; then
      sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list
    fi
  )
  [ -n "$entries" ] || { echo "No Debian entry in the apt sources to copy as deb-src." >&2; exit 1; }
  printf '%s\n' "$entries" | "${sudo[@]}" tee "$src_list" >/dev/null
  "${sudo[@]}" apt-get update -q >&2
fi

work=$cache/qt-$upstream-work
mkdir -p "$work"
src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$upstream*" | head -n1)
if [ -z "$src" ]; then
  (cd "$work" && apt-get source -q "qt6-base=$version" >&2)
  src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$upstream*" | head -n1)
fi

# Our own mends of Qt's source, each a fault of this Qt version in a configuration that Debian
# does not build (qt-patches/*.patch); applied once, when the source is unpacked.
for mend in "$here"/qt-patches/*.patch; do
  if ! patch -d "$src" -p1 -R -s -f --dry-run <"$mend" >/dev/null; then
    patch -d "$src" -p1 -s -N <"$mend" >&2
  fi
done

build=$work/build-$key
cmake -S "$src" -B "$build" -G Ninja \
  -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=AMD64 \
  -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix \
  -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix \
  -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$build" >&2
cmake --install "$build" >&2
echo "$prefix"
