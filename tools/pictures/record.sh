#!/usr/bin/env bash
# Records every picture from ui/pictures/svg/ into ui/pictures/recorded/, which the program
# draws; run after regenerate.sh (which calls it) or after changing a picture's box or the
# logo. Needs Qt Svg, which building the program does not.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset default >/dev/null
cmake --build --preset default --target record_pictures
QT_QPA_PLATFORM=offscreen build/default/tools/pictures/record_pictures ui/pictures/recorded
