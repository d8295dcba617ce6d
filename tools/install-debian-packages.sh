#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, and only those missing.
# Further package names given as arguments are installed too (for the optional tools).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkgconf
  dpkg-dev file lintian desktop-file-utils appstream x11-utils
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-translations-l10n qt6-qpa-plugins
  libgtest-dev
  libtomlplusplus-dev  # reads the task files (header-only)
  fonts-lmodern fonttools  # the formulas' font, subset at build time to the glyphs they use
  fonts-liberation fonts-dejavu-core
  # What a usual desktop has beside them: the URW faces and Droid come with printing
  # (ghostscript), and a layout that fits only without them is no layout.
  fonts-urw-base35 fonts-droid-fallback
  locales-all  # tests run under real Czech, German and Arabic C-library locales
  poppler-utils qpdf  # the class sets' PDF files are read back and checked
  xvfb xauth
  time valgrind libbenchmark-dev  # start-up benchmark, memcheck test, benchmark smoke runs
  clang libclang-rt-14-dev  # the fuzz targets (libFuzzer): formula reader, typed results
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
