#!/usr/bin/env bash
# Writes every formula of the data as the windows draw it, composed by the program's own
# typesetter, at screen scale 1 and 2, to one PNG (build/default/formula-sheet.png unless told
# otherwise), and prints each one's type size, composed size and box.
set -euo pipefail
cd "$(dirname "$0")/../.."
output="${1:-build/default/formula-sheet.png}"
cmake --preset default >/dev/null
cmake --build --preset default --target formula_sheet
QT_QPA_PLATFORM=offscreen build/default/tools/formulas/formula_sheet "$output"
echo "wrote $output"
