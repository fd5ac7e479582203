#!/usr/bin/env bash
# Gathers the data of the browser bundle from a desktop build:
#   web-stage.sh NATIVE_BUILD_DIR STAGE_DIR     (fonts go to STAGE_DIR.fonts)
# STAGE_DIR gets assets/ (levels and tables, without the art's SVG sources), asset-cache/
# (the atlases, baked at the size a phone shows the game: WEB_ATLAS_SCALE of the design
# size, where the desktop ships half) and, beside each level SVG, its picture baked as PNG
# (the browser draws no SVG at run time).
set -euo pipefail
native="$1"
stage="$2"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ -f "$native/asset-cache/index.json" ] || { echo "web-stage: no baked atlases in $native" >&2; exit 1; }
[ -x "$native/picture-bake" ] || { echo "web-stage: $native/picture-bake is missing" >&2; exit 1; }
[ -x "$native/asset-baker" ] || { echo "web-stage: $native/asset-baker is missing" >&2; exit 1; }
scale="${WEB_ATLAS_SCALE:-0.3125}"
# Kept in the desktop build between runs, so an unchanged bake is skipped.
"$native/asset-baker" --scale "$scale" "$root/assets" "$native/asset-cache-web" >/dev/null
rm -rf "$stage"
mkdir -p "$stage"
cp -r "$root/assets" "$stage/assets"
# The art's SVG sources are only read by the desktop's bake; the browser gets it baked into
# the atlases. The level SVGs stay: their geometry is the level.
find "$stage/assets" -path "$stage/assets/levels" -prune -o -name '*.svg' -type f -print0 | xargs -0 rm -f
cp -r "$native/asset-cache-web" "$stage/asset-cache"
find "$stage/assets/levels" -name '*.svg' -print0 | xargs -0 "$native/picture-bake" 0.6
# The pictures, in at most 256 colours where that keeps them close to the original (flat
# cartoon art and smooth gradients do; a picture that would look worse, or not shrink,
# stays as it is): about half the download. Without pngquant they go as baked.
if command -v pngquant >/dev/null; then
  find "$stage/asset-cache" "$stage/assets/levels" -name '*.png' -print0 |
    xargs -0 pngquant --quality=85-100 --speed 1 --skip-if-larger --strip --force --ext .png ||
    [ $? -eq 123 ]  # some pictures kept as they were: pngquant says so with 98 or 99
else
  echo "web-stage: pngquant missing; the pictures go as baked" >&2
fi
# The text faces, cut down to the characters the game writes (Latin-1 and common
# punctuation): a twentieth of the download. Without pyftsubset they go whole.
fonts="$stage.fonts"
rm -rf "$fonts"
mkdir -p "$fonts"
for face in DejaVuSans DejaVuSans-Bold; do
  src="/usr/share/fonts/truetype/dejavu/$face.ttf"
  if ! command -v pyftsubset >/dev/null ||
     ! pyftsubset "$src" --unicodes="U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+FFFD" \
       --output-file="$fonts/$face.ttf" 2>/dev/null; then
    echo "web-stage: pyftsubset missing or failed; $face goes whole" >&2
    cp "$src" "$fonts/$face.ttf"
  fi
done
touch "$stage/.staged"
