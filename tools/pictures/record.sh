#!/usr/bin/env bash
# Records the logo from ui/pictures/svg/ into ui/pictures/recorded/ (in its box and as the
# icon), which the program draws; run after changing the logo or its box. Needs Qt Svg, which
# building the program does not.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset default >/dev/null
cmake --build --preset default --target record_pictures
QT_QPA_PLATFORM=offscreen build/default/tools/pictures/record_pictures ui/pictures/recorded
