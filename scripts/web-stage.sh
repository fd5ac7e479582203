#!/usr/bin/env bash
# Gathers the data of the browser bundle from a desktop build:
#   web-stage.sh NATIVE_BUILD_DIR STAGE_DIR
# STAGE_DIR gets assets/ (levels, tables, the SVG sources the game looks up), asset-cache/
# (the baked atlases) and, beside each level SVG, its picture baked as PNG (the browser
# draws no SVG at run time).
set -euo pipefail
native="$1"
stage="$2"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ -f "$native/asset-cache/index.json" ] || { echo "web-stage: no baked atlases in $native" >&2; exit 1; }
[ -x "$native/picture-bake" ] || { echo "web-stage: $native/picture-bake is missing" >&2; exit 1; }
rm -rf "$stage"
mkdir -p "$stage"
cp -r "$root/assets" "$stage/assets"
cp -r "$native/asset-cache" "$stage/asset-cache"
find "$stage/assets/levels" -name '*.svg' -print0 | xargs -0 "$native/picture-bake" 0.6
touch "$stage/.staged"
