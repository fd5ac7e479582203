#!/usr/bin/env bash
# Builds the browser bundle and plays it in headless Chromium with touch emulation
# (tests/web/browser_test.js); screenshots go to build/web-test/.
#
# Without Chromium or Emscripten on the machine, or when the web libraries cannot be built
# here (no source packages reachable), it says so and skips instead of failing.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
skip() { echo "test-web: SKIPPED: $*"; exit 0; }

chromium="${CHROMIUM:-$(command -v chromium || true)}"
[ -n "$chromium" ] || skip "no chromium installed (scripts/install-deps.sh installs it)"
command -v emcc >/dev/null || skip "no emscripten installed (scripts/install-deps.sh installs it)"
command -v node >/dev/null || skip "no node installed"

scripts/build-web-deps.sh >/dev/null || skip "the web libraries could not be built here (see above)"
scripts/build-web.sh || { echo "test-web: FAILED: the browser bundle did not build"; exit 1; }
[ -f build/web/index.wasm ] || { echo "test-web: FAILED: no bundle in build/web"; exit 1; }

# The DevTools client: puppeteer-core from npm, driving the system's Chromium.
modules="${XDG_CACHE_HOME:-$HOME/.cache}/tattoo-studio/node"
if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
  mkdir -p "$modules"
  npm install --prefix "$modules" --no-audit --no-fund --loglevel=error puppeteer-core@22.15.0 >/dev/null \
    || skip "puppeteer-core could not be installed from npm"
fi
rm -rf build/web-test
NODE_PATH="$modules/node_modules" CHROMIUM="$chromium" node tests/web/browser_test.js build/web build/web-test
