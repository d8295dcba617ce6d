#!/usr/bin/env bash
# Builds the contact sheet tool and writes every picture at scale 1 and 2 to one PNG.
#   tools/pictures/contact-sheet.sh [output.png]   (default: build/default/picture-contact-sheet.png)
set -euo pipefail
cd "$(dirname "$0")/../.."
output="${1:-build/default/picture-contact-sheet.png}"
cmake --preset default >/dev/null
cmake --build --preset default --target picture_contact_sheet
QT_QPA_PLATFORM=offscreen build/default/tools/pictures/picture_contact_sheet "$output"
echo "wrote $output"
