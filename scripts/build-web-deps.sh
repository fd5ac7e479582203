#!/usr/bin/env bash
# Builds the libraries of the WebAssembly build from Debian's own source packages with
# the packaged Emscripten, once, into a cache folder:
#
#   scripts/build-web-deps.sh            # prints the prefix (include/, lib/, lib/pkgconfig/)
#
# The cache is $TS_WEB_DEPS, else $XDG_CACHE_HOME/tattoo-studio/web-deps, else
# ~/.cache/tattoo-studio/web-deps. A finished prefix carries a stamp made from this script,
# so a later run returns at once and a change to the recipe rebuilds it.
#
# Needs: emscripten, dpkg-dev (apt-get source), tcl (SQLite's single-file source is made by a
# Tcl script) and a deb-src line; scripts/install-deps.sh installs all of them.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="${TS_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/tattoo-studio/web-deps}"
stamp_value="$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-16)"
prefix="$cache/prefix-$stamp_value"
jobs="${JOBS:-$(nproc)}"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "build-web-deps: $*" >&2; }
for tool in emcmake emcc tclsh dpkg-source; do
  command -v "$tool" >/dev/null || { log "missing $tool (run scripts/install-deps.sh)"; exit 1; }
done
# The packaged emcc looks for its node modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

src="$cache/src"
work="$cache/work"
mkdir -p "$src" "$work" "$prefix"

# Unpacks a source package's upstream tarball (the Debian patches are for the Debian
# packaging; none is needed to build for the web). Prints the unpacked folder.
fetch() {
  local pkg="$1" tarball
  find_tarball() { ls "$src/$pkg"_*.orig.tar.* 2>/dev/null | grep -v -e '\.asc$' -e '\.orig-' | head -n1; }
  tarball="$(find_tarball)"
  if [ -z "$tarball" ]; then
    log "downloading the source of $pkg"
    (cd "$src" && apt-get source --download-only -qq "$pkg" >/dev/null 2>&1) || true
    tarball="$(find_tarball)"
  fi
  if [ -z "$tarball" ]; then
    log "apt-get source $pkg found nothing: is there a deb-src line? (scripts/install-deps.sh adds one)"
    return 1
  fi
  local out="$work/$pkg"
  rm -rf "$out" && mkdir -p "$out"
  tar -xf "$tarball" -C "$out" --strip-components=1
  echo "$out"
}

cmake_build() {
  local name="$1" dir="$2"
  shift 2
  [ -n "$dir" ] || exit 1
  log "building $name"
  emcmake cmake -S "$dir" -B "$work/$name-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/$name-build" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/$name-build" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
}

start=$(date +%s)
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"

# SDL: the emscripten backend (canvas, touch, Web Audio), single-threaded.
cmake_build sdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF

# FreeType for SDL_ttf: plain TrueType outlines only.
cmake_build freetype "$(fetch freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

cmake_build sdl2_ttf "$(fetch libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

# SDL_image with its built-in PNG reader (stb_image) and writer (miniz): the atlases are PNG.
cmake_build sdl2_image "$(fetch libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

# SDL_mixer mixes the synthesised sound chunks; no music codecs are needed.
cmake_build sdl2_mixer "$(fetch libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON

cmake_build pugixml "$(fetch pugixml)" -DPUGIXML_BUILD_TESTS=OFF

# SQLite: the single-file source is generated natively (Tcl), then compiled for the web.
# One thread, no loadable extensions, no WAL (it needs shared memory the browser lacks).
sqlite_dir="$(fetch sqlite3)" || exit 1
log "building sqlite3"
(
  cd "$sqlite_dir"
  ./configure --disable-tcl --disable-threadsafe >"$work/sqlite3.log" 2>&1
  make -j "$jobs" sqlite3.c >>"$work/sqlite3.log" 2>&1
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL \
    -DSQLITE_OMIT_DEPRECATED -DSQLITE_DEFAULT_MEMSTATUS=0 >>"$work/sqlite3.log" 2>&1
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$prefix/include/"
) || { tail -30 "$work/sqlite3.log" >&2; exit 1; }
cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
Name: SQLite
Description: SQL database engine (WebAssembly)
Version: 3.40.1
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
EOF

# pixman + cairo: the drawing scene rasterises its paint areas with cairo at run time.
pixman_dir="$(fetch pixman)" || exit 1
log "building pixman"
(
  cd "$pixman_dir"
  emconfigure ./configure --prefix="$prefix" --host=wasm32-unknown-emscripten --enable-static --disable-shared \
    --disable-openmp --disable-loongson-mmi --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx \
    --disable-arm-simd --disable-arm-neon --disable-arm-iwmmxt --disable-mips-dspr2 --disable-gtk \
    --disable-libpng >"$work/pixman.log" 2>&1
  emmake make -j "$jobs" -C pixman >>"$work/pixman.log" 2>&1
  emmake make -C pixman install >>"$work/pixman.log" 2>&1
  emmake make install-pkgconfigDATA >>"$work/pixman.log" 2>&1
) || { tail -30 "$work/pixman.log" >&2; exit 1; }

cairo_dir="$(fetch cairo)" || exit 1
log "building cairo"
(
  cd "$cairo_dir"
  emconfigure ./configure --prefix="$prefix" --host=wasm32-unknown-emscripten --enable-static --disable-shared \
    --disable-xlib --disable-xcb --disable-xlib-xrender --disable-quartz --disable-win32 --disable-png \
    --disable-script --disable-ft --disable-fc --disable-ps --disable-pdf --disable-svg --disable-gobject \
    --disable-interpreter --disable-trace --disable-symbol-lookup --disable-full-testing --disable-egl \
    --disable-glx --disable-wgl --disable-gl --without-x CFLAGS="-O2 -DCAIRO_NO_MUTEX=1" \
    >"$work/cairo.log" 2>&1
  emmake make -j "$jobs" -C src >>"$work/cairo.log" 2>&1
  emmake make -C src install >>"$work/cairo.log" 2>&1
  install -m 644 src/cairo.pc "$prefix/lib/pkgconfig/cairo.pc"
) || { tail -30 "$work/cairo.log" >&2; exit 1; }

touch "$prefix/.complete"
log "done in $(($(date +%s) - start)) s"
echo "$prefix"
