#!/usr/bin/env bash
# Sets every formula of the data with LuaLaTeX (unicode-math, Latin Modern Math, display style)
# and writes where TeX put each glyph and rule to tests/support/tex_reference.h, the positions
# formula_layout_test holds the program's composer to. TeX is needed only here, not by the
# build or the tests: Debian texlive-luatex texlive-latex-recommended lmodern fonts-lmodern.
# The PDF stays in build/default/tex-reference/ to be looked at beside the formula sheet.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=build/default/tex-reference
cmake --preset default >/dev/null
cmake --build --preset default --target formula_list
mkdir -p "$work"
cp tools/formulas/tex-reference.tex tools/formulas/tex-reference.lua "$work"/
build/default/tools/formulas/formula_list >"$work"/tex-reference.list
(cd "$work" && lualatex --interaction=nonstopmode --halt-on-error tex-reference.tex >/dev/null) || {
  tail -n 30 "$work"/tex-reference.log >&2
  exit 1
}
cp "$work"/tex-reference.h tests/support/tex_reference.h
echo "wrote tests/support/tex_reference.h and $work/tex-reference.pdf"
