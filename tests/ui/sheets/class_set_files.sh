#!/usr/bin/env bash
# Writes a class set with the program's command line and checks the PDF files with poppler's
# and qpdf's tools: sound, A4, every page of a variant in its place, only Latin Modern faces and
# all of them embedded, no picture, black on white, and the texts the program holds (task texts
# with their Czech letters, the results as the exercise window accepts them) in the files' text.
#   class_set_files.sh PROGRAM SHEET_TEXTS TASKS FIRST LAST one-file|two-files
set -euo pipefail
# As on a machine without a screen: the command chooses Qt's offscreen platform itself.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
program=$1
sheet_texts=$2
tasks=$3
first=$4
last=$5
layout=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

sheets=zadání.pdf
key=řešení.pdf
[ "$layout" = one-file ] && key=$sheets
"$program" --tasks "$tasks" --variants "$first-$last" --sheets "$sheets" --key "$key"
"$sheet_texts" "$tasks" "$first" "$last" >expected.txt

fail() { echo "$*"; exit 1; }

for file in $(printf '%s\n' "$sheets" "$key" | sort -u); do
  qpdf --check "$file" >/dev/null || fail "$file: qpdf --check fails"
  pdfinfo "$file" | grep -q '^Page size: *595 x 842 pts (A4)' || fail "$file is not A4"
  fonts=$(pdffonts "$file" | tail -n +3)
  [ -n "$fonts" ] || fail "$file names no font"
  # The face's name first, then emb, sub, uni and the object's number and generation last.
  while read -r name emb; do
    [ "$emb" = yes ] || fail "$file: $name is not embedded"
    case $name in LMRoman10-*|*+LMRoman10-*) ;; *) fail "$file: $name is no Latin Modern face" ;; esac
  done < <(awk '{ print $1, $(NF - 4) }' <<<"$fonts")
  [ "$(pdfimages -list "$file" | tail -n +3 | wc -l)" -eq 0 ] || fail "$file holds pictures"
  pdftotext -enc UTF-8 "$file" "$file.txt"
done

# Printed black on white, figures too: no pixel of any colour but a grey.
pdftoppm -r 40 "$key" page
python3 - page*.ppm <<'PY'
import sys
for name in sys.argv[1:]:
    data = open(name, "rb").read()
    # P6, width, height, 255, then the pixels
    fields = data.split(maxsplit=4)
    pixels = fields[4]
    for i in range(0, len(pixels), 3):
        r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
        if not r == g == b:
            print(f"{name}: a pixel of colour ({r}, {g}, {b})")
            sys.exit(1)
PY
rm page*.ppm

# Page by page: each variant starts on a page headed by its number, its later pages carry it in
# the running head counted from 2, and the key follows the sheets in one file.
python3 - "$first" "$last" "$sheets.txt" "$key.txt" "$layout" "$(pdfinfo "$sheets" | sed -n 's/^Pages: *//p')" \
  "$(pdfinfo "$key" | sed -n 's/^Pages: *//p')" expected.txt <<'PY'
import re, sys
first, last = int(sys.argv[1]), int(sys.argv[2])
sheets_text, key_text = open(sys.argv[3]).read(), open(sys.argv[4]).read()
one_file, sheets_pages, key_pages = sys.argv[5] == "one-file", int(sys.argv[6]), int(sys.argv[7])
expected = [line.rstrip("\n").split(" ", 1) for line in open(sys.argv[8])]

def fail(message):
    print(message)
    sys.exit(1)

def pages(text):
    return text.split("\f")[:-1]  # pdftotext ends every page with a form feed

def check_part(part_pages, title, running_head):
    """The pages of one part in order; returns those of each variant."""
    by_variant, variant, page = {}, None, 0
    for number, text in enumerate(part_pages, 1):
        heading = re.search(title + r" (\d+)\n", text)
        if heading:
            variant, page = int(heading.group(1)), 1
            if variant != (first if not by_variant else max(by_variant) + 1):
                fail(f"page {number} starts variant {variant} out of order")
        else:
            page += 1
            if variant is None or f"{running_head % (variant, page)}\n" not in text:
                fail(f"page {number}: no heading, nor the running head of list {page} of variant {variant}")
        by_variant.setdefault(variant, []).append(text)
    if sorted(by_variant) != list(range(first, last + 1)):
        fail(f"variants {sorted(by_variant)}, not {first}…{last}")
    return by_variant

all_pages = pages(sheets_text)
if one_file:
    if sheets_pages != len(all_pages):
        fail("pdfinfo and pdftotext count the pages differently")
    split = next(i for i, text in enumerate(all_pages) if "Řešení – varianta" in text)
    sheet_part, key_part = all_pages[:split], all_pages[split:]
else:
    sheet_part, key_part = all_pages, pages(key_text)
    if (sheets_pages, key_pages) != (len(sheet_part), len(key_part)):
        fail("pdfinfo and pdftotext count the pages differently")
sheets = check_part(sheet_part, "Sériové systémy – varianta", "varianta %d – list %d")
keys = check_part(key_part, "Řešení – varianta", "řešení – varianta %d – list %d")

# The texts as the program holds them, found in the variant's pages. Blanks and line breaks are
# the layout's, superscripts are raised digits and minus in the file.
superscripts = str.maketrans("⁰¹²³⁴⁵⁶⁷⁸⁹⁻", "0123456789−")
def plain(text):
    return re.sub(r"\s+", "", text.translate(superscripts))
per_variant = len(expected) // (last - first + 1)
for index, (part, text) in enumerate(expected):
    variant = first + index // per_variant
    where = sheets if part == "sheets" else keys
    if plain(text) not in plain("".join(where[variant])):
        fail(f"variant {variant}, {part}: not found: {text}")
letters = "ěščřžýáíéůúťďňĚŠČŘŽÝÁÍÉŮÚ"
if not any(c in sheets_text for c in letters):
    fail("no Czech letter in the sheets' text")
print(f"{len(sheet_part)} pages of sheets, {len(key_part)} of the key; {len(expected)} texts found")
PY
