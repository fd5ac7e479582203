#!/usr/bin/env bash
# Builds the libraries of the WebAssembly build from Debian's own source packages with
# the packaged Emscripten, once, into a cache folder:
#
#   scripts/build-web-deps.sh            # prints the prefix (include/, lib/, lib/pkgconfig/)
#
# The cache is $TS_WEB_DEPS, else $XDG_CACHE_HOME/tattoo-studio/web-deps, else
# ~/.cache/tattoo-studio/web-deps. Each library leaves a stamp in the prefix, so a later run
# returns at once; raise RECIPE when a library's build options change, to rebuild them all.
#
# Needs: emscripten, dpkg-dev (apt-get source), tcl (SQLite's single-file source is made by a
# Tcl script) and a deb-src line; scripts/install-deps.sh installs all of them.
set -euo pipefail

RECIPE=2
cache="${TS_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/tattoo-studio/web-deps}"
prefix="$cache/prefix-$RECIPE"
jobs="${JOBS:-$(nproc)}"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "build-web-deps: $*" >&2; }
for tool in emcmake emconfigure emcc tclsh apt-get; do
  command -v "$tool" >/dev/null || { log "missing $tool (run scripts/install-deps.sh)"; exit 1; }
done
# The packaged emcc looks for its node modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
# emconfigure replaces PKG_CONFIG_PATH with this one.
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"

src="$cache/src"
work="$cache/work"
mkdir -p "$src" "$work" "$prefix/lib/pkgconfig" "$prefix/include"
start=$(date +%s)
# A page downloads the libraries with the game: they are built for size, not speed.
size_flags="-Oz -DNDEBUG"

# Unpacks a source package's upstream tarball into a fresh folder and prints the folder.
# (Debian's own patches are for its packaging; none is needed to build for the web.)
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

# Runs a command with its output in the library's log; on failure shows the log's end and stops.
logged() {
  local name="$1"
  shift
  "$@" >>"$work/$name.log" 2>&1 || { log "$name failed: $*"; tail -30 "$work/$name.log" >&2; exit 1; }
}
done_already() { [ -f "$prefix/.done-$1" ]; }
mark_done() { touch "$prefix/.done-$1"; }

cmake_build() {
  local name="$1" pkg="$2" dir
  shift 2
  done_already "$name" && return 0
  dir="$(fetch "$pkg")" || exit 1
  log "building $name"
  : >"$work/$name.log"
  rm -rf "$work/$name-build"
  logged "$name" emcmake cmake -S "$dir" -B "$work/$name-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$size_flags" -DCMAKE_CXX_FLAGS_RELEASE="$size_flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  logged "$name" cmake --build "$work/$name-build" -j "$jobs"
  logged "$name" cmake --install "$work/$name-build"
  mark_done "$name"
}

# Autotools projects; the host triplet is spelled so that an older config.sub accepts it.
autotools_build() {
  local name="$1" pkg="$2" subdir="$3" dir
  shift 3
  done_already "$name" && return 0
  dir="$(fetch "$pkg")" || exit 1
  log "building $name"
  : >"$work/$name.log"
  (
    cd "$dir"
    logged "$name" emconfigure ./configure --prefix="$prefix" --host=wasm32-unknown-linux \
      --enable-static --disable-shared "$@"
    logged "$name" emmake make -j "$jobs" -C "$subdir"
    logged "$name" emmake make -C "$subdir" install
    # Their pkg-config files (not the "-uninstalled" ones, which point into the source tree).
    for pc in ./*.pc "$subdir"/*.pc; do
      case "$pc" in *uninstalled*) continue ;; esac
      [ -f "$pc" ] && install -m 644 "$pc" "$prefix/lib/pkgconfig/"
    done
    rm -f "$prefix"/lib/pkgconfig/*uninstalled*.pc
    true
  ) || exit 1
  mark_done "$name"
}

# SDL: the emscripten backend (canvas, touch, Web Audio), single-threaded, with only the
# subsystems the game calls (no joysticks, haptics, sensors, battery, locale or URLs).
cmake_build sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
  -DSDL_MISC=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF

# zlib + libpng: cairo reads the baked atlas pages, which are PNG; FreeType shares the zlib.
build_zlib() {
  local dir
  dir="$(fetch zlib)" || exit 1
  log "building zlib"
  : >"$work/zlib.log"
  (
    cd "$dir"
    CFLAGS="$size_flags" logged zlib emconfigure ./configure --static --prefix="$prefix"
    logged zlib emmake make -j "$jobs" libz.a
    logged zlib emmake make install
  ) || exit 1
}
done_already zlib || { build_zlib; mark_done zlib; }
cmake_build libpng libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT="$prefix"

# FreeType for SDL_ttf: the game's faces are plain TrueType outlines, drawn unhinted and
# anti-aliased, so only the TrueType driver, its sfnt tables and the smooth renderer are
# registered, and the options for other kinds of font are switched off.
trim_freetype() {
  local dir="$1"
  cat >"$dir/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  local opt
  for opt in FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_POSTSCRIPT_NAMES \
    FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK \
    FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_EMBEDDED_BITMAPS \
    TT_CONFIG_OPTION_COLOR_LAYERS TT_CONFIG_OPTION_POSTSCRIPT_NAMES TT_CONFIG_OPTION_BYTECODE_INTERPRETER \
    TT_CONFIG_OPTION_SUBPIXEL_HINTING TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF; do
    sed -i "s/^#define $opt\b.*/\/\* #undef $opt \*\//" "$dir/include/freetype/config/ftoption.h"
  done
}
build_freetype() {
  local dir
  dir="$(fetch freetype)" || exit 1
  trim_freetype "$dir"
  log "building freetype"
  : >"$work/freetype.log"
  rm -rf "$work/freetype-build"
  logged freetype emcmake cmake -S "$dir" -B "$work/freetype-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$size_flags" -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  logged freetype cmake --build "$work/freetype-build" -j "$jobs"
  logged freetype cmake --install "$work/freetype-build"
}
done_already freetype || { build_freetype; mark_done freetype; }

cmake_build sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

# SDL_image with its built-in PNG reader (stb_image) and writer (miniz): the atlases are PNG.
cmake_build sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF

# SDL_mixer mixes the synthesised sound chunks; no music codecs are needed.
cmake_build sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON

cmake_build pugixml pugixml -DPUGIXML_BUILD_TESTS=OFF

# SQLite, the saved game's store: one table of keys and values, read and written with
# prepared statements in transactions, checked with PRAGMA quick_check and pragma_table_info.
# Its single-file source is generated natively (Tcl) with every SQL feature the store does
# not use left out (they change the generated parser too, so they are set at configure
# time), then compiled for the web with one thread, no loadable extensions and no WAL
# (which needs the shared memory a browser lacks).
sqlite_options=(-DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0
  -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_MAX_EXPR_DEPTH=0 -DSQLITE_DQS=0 -DSQLITE_UNTESTABLE
  -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_ALTERTABLE
  -DSQLITE_OMIT_ANALYZE -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_AUTOINCREMENT
  -DSQLITE_OMIT_AUTOMATIC_INDEX -DSQLITE_OMIT_BLOB_LITERAL -DSQLITE_OMIT_CASE_SENSITIVE_LIKE_PRAGMA
  -DSQLITE_OMIT_CHECK -DSQLITE_OMIT_COMPILEOPTION_DIAGS -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_COMPOUND_SELECT
  -DSQLITE_OMIT_CTE -DSQLITE_OMIT_DATETIME_FUNCS -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_DESERIALIZE
  -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_FOREIGN_KEY -DSQLITE_OMIT_GENERATED_COLUMNS -DSQLITE_OMIT_GET_TABLE
  -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_JSON -DSQLITE_OMIT_LIKE_OPTIMIZATION -DSQLITE_OMIT_LOCALTIME
  -DSQLITE_OMIT_OR_OPTIMIZATION -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_REINDEX
  -DSQLITE_OMIT_SCHEMA_VERSION_PRAGMAS -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_TCL_VARIABLE
  -DSQLITE_OMIT_TEMPDB -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_TRIGGER -DSQLITE_OMIT_TRUNCATE_OPTIMIZATION
  -DSQLITE_OMIT_UPSERT -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_VIEW -DSQLITE_OMIT_WINDOWFUNC
  -DSQLITE_OMIT_XFER_OPT)
build_sqlite() {
  local dir
  dir="$(fetch sqlite3)" || exit 1
  log "building sqlite3"
  : >"$work/sqlite3.log"
  (
    cd "$dir"
    logged sqlite3 ./configure --disable-tcl --disable-threadsafe --disable-load-extension \
      CFLAGS="-O2 ${sqlite_options[*]}"
    logged sqlite3 make -j "$jobs" sqlite3.c
    logged sqlite3 emcc -Oz -c sqlite3.c -o sqlite3.o "${sqlite_options[@]}"
    rm -f "$prefix/lib/libsqlite3.a"
    logged sqlite3 emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
    cp sqlite3.h sqlite3ext.h "$prefix/include/"
  ) || exit 1
  printf '%s\n' "prefix=$prefix" "Name: SQLite" "Description: SQL database engine (WebAssembly)" \
    "Version: 3.40.1" 'Libs: -L${prefix}/lib -lsqlite3' 'Cflags: -I${prefix}/include' \
    >"$prefix/lib/pkgconfig/sqlite3.pc"
}
done_already sqlite3 || { build_sqlite; mark_done sqlite3; }

# pixman + cairo (image surfaces and PNG only): the drawing scene rasterises its paint areas
# with cairo at run time.
autotools_build pixman pixman pixman --disable-openmp --disable-loongson-mmi --disable-mmx --disable-sse2 \
  --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-iwmmxt \
  --disable-mips-dspr2 --disable-gtk --disable-libpng CFLAGS="-Oz"
autotools_build cairo cairo src --disable-xlib --disable-xcb --disable-xlib-xrender --disable-quartz \
  --disable-win32 --enable-png --disable-script --disable-ft --disable-fc --disable-ps --disable-pdf \
  --disable-svg --disable-gobject --disable-interpreter --disable-trace --disable-symbol-lookup \
  --disable-full-testing --disable-egl --disable-glx --disable-wgl --disable-gl --without-x \
  CFLAGS="-Oz -DCAIRO_NO_MUTEX=1" ax_cv_c_float_words_bigendian=no

touch "$prefix/.complete"
log "done in $(($(date +%s) - start)) s"
echo "$prefix"
