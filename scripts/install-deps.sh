#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run. Safe to run again:
# it only installs what is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  librsvg2-dev libcairo2-dev libpng-dev libpugixml-dev libsqlite3-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-noto-color-emoji
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev python3
  desktop-file-utils appstream
  # the browser build and its test: Emscripten, the tools that build its libraries from
  # Debian's source packages, a font subsetter, a PNG palette reducer and a headless
  # Chromium to play it in
  emscripten nodejs dpkg-dev tcl fonttools pngquant chromium
)
# --bench: also what `make bench` uses to measure (process timing, the peer engine).
if [ "${1:-}" = "--bench" ]; then PACKAGES+=(time godot3-server); fi

# `apt-get source` (scripts/build-web-deps.sh) needs deb-src lines; ours live in their own file.
SRC_LIST=/etc/apt/sources.list.d/tattoo-studio-src.sources
need_src_list() {
  ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm comes with some builds of node; Debian's own node packages it apart.
command -v npm >/dev/null || missing+=(npm)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if need_src_list; then
  echo "install-deps: adding Debian source packages to apt ($SRC_LIST)"
  suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: $suite" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" | $SUDO tee "$SRC_LIST" >/dev/null
  $SUDO apt-get update -qq
fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is already installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
