#!/usr/bin/env bash
# Writes every formula of the data, as recorded and as composed by the program's own typesetter,
# at screen scale 1 and 2, to one PNG (build/default/formula-sheet.png unless told otherwise),
# and prints their inked widths and heights side by side.
set -euo pipefail
cd "$(dirname "$0")/../.."
output="${1:-build/default/formula-sheet.png}"
cmake --preset default >/dev/null
cmake --build --preset default --target formula_sheet
QT_QPA_PLATFORM=offscreen build/default/tools/formulas/formula_sheet "$output"
echo "wrote $output"
