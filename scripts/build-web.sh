#!/usr/bin/env bash
# Builds the browser bundle into build/web/ (only the files a browser loads) and prints its
# transferred size. Exits non-zero when the bundle could not be built. The build tree is build/web-build/; the desktop build in build/release
# provides the baked atlases and the level pictures.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${JOBS:-$(nproc)}"

prefix="$(scripts/build-web-deps.sh)"
cmake --build build/release -j "$jobs" --target assets asset-baker picture-bake >/dev/null
scripts/web-stage.sh build/release build/web-build/stage
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTS_WEB_DEPS="$prefix" \
  -DTS_WEB_OUT="$root/build/web" -DTS_WEB_STAGE="$root/build/web-build/stage" >build/web-build.log 2>&1 \
  || { tail -30 build/web-build.log; exit 1; }
cmake --build build/web-build -j "$jobs" >>build/web-build.log 2>&1 || { grep -E "error|Error" -A5 build/web-build.log | head -60; exit 1; }
# Only what the page loads stays in build/web.
find build/web -type f ! -name 'index.html' ! -name 'index.js' ! -name 'index.wasm' ! -name 'index.data' -delete
# The size is reported; going over the budget is said loudly but does not undo the build.
scripts/web-size.sh build/web || echo "build-web: the bundle is larger than its budget (see above)"
