#!/usr/bin/env bash
# Installs the build into an empty staging folder, checks the desktop files with the
# desktop's own validators, moves the staged tree elsewhere and starts the game from an
# unrelated folder: it must find its data beside its binary, not in the source tree.
#
#   staged_install.sh BUILD_DIR
set -euo pipefail
build="$1"
stage="$(mktemp -d)"
trap 'chmod -R u+w "$stage" 2>/dev/null; rm -rf "$stage"' EXIT

DESTDIR="$stage/dest" cmake --install "$build" --prefix /usr >/dev/null
root="$stage/dest/usr"
id=org.tattoostudio.TattooStudio
for f in bin/tattoo-studio share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/256x256/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg \
         share/tattoo-studio/asset-cache/index.json share/tattoo-studio/assets/levels; do
  [ -e "$root/$f" ] || { echo "FAIL: $f was not installed"; exit 1; }
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/$id.desktop"
else
  echo "desktop-file-validate not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >/dev/null
else
  echo "appstreamcli not installed: metainfo not validated"
fi

# A moved, read-only install still starts and plays.
mv "$stage/dest" "$stage/moved"
chmod -R a-w "$stage/moved"
out="$(cd / && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$stage/moved/usr/bin/tattoo-studio" \
  --headless --autoplay --days 1 --seed 1 --profile "$stage/profile" --verbose 2>&1)"
echo "$out" | grep -q "data: $stage/moved/usr/share/tattoo-studio/assets" \
  || { echo "FAIL: the moved install did not use its own data"; echo "$out" | tail -20; exit 1; }
echo "$out" | grep -q "autoplay: days=1" || { echo "FAIL: the moved install did not play day one"; echo "$out" | tail -20; exit 1; }
echo "staged install: ok"
