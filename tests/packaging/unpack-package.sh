#!/usr/bin/env bash
# Makes the Debian package from the build tree and unpacks it into a directory of its own,
# as dpkg would lay it out under /, without installing it onto the machine.
#   unpack-package.sh BUILD_DIR WORK_DIR   ->  WORK_DIR/package.deb, WORK_DIR/root/
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/cpack" >"$work/cpack.log" ||
  { cat "$work/cpack.log"; exit 1; }
mv "$work"/cpack/*.deb "$work/package.deb"
rm -rf "$work/cpack"
dpkg-deb -x "$work/package.deb" "$work/root"
dpkg-deb --info "$work/package.deb"
