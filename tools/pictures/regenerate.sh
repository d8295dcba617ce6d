#!/usr/bin/env bash
# Regenerates ui/pictures/svg/ from the picture catalogue, and the recordings of them that the
# program draws. Needs Node and npm; building does not.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset default >/dev/null
cmake --build --preset default --target picture_catalogue_json
npm ci --prefix tools/pictures --no-audit --no-fund
build/default/tools/pictures/picture_catalogue_json >build/default/picture-catalogue.json
node tools/pictures/generate.mjs build/default/picture-catalogue.json ui/pictures/svg
tools/pictures/record.sh
