# The libraries of the browser build, from the prefix that scripts/build-web-deps.sh fills
# (TS_WEB_DEPS), under the same target names as the desktop's packages, so the modules
# link the same way. Nothing here comes from the host's /usr.
set(TS_WEB_DEPS "" CACHE PATH "prefix printed by scripts/build-web-deps.sh")
if(NOT EXISTS "${TS_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "TS_WEB_DEPS='${TS_WEB_DEPS}' holds no web libraries: run scripts/build-web-deps.sh")
endif()
set(TS_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(TS_BUILD_BENCH OFF CACHE BOOL "" FORCE)

function(ts_web_target name)
  cmake_parse_arguments(A "" "" "INCLUDE;LIBS;FLAGS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM A_INCLUDE PREPEND "${TS_WEB_DEPS}/include")
  list(TRANSFORM A_LIBS PREPEND "${TS_WEB_DEPS}/lib/")
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${A_INCLUDE}"
    INTERFACE_LINK_LIBRARIES "${A_LIBS}" INTERFACE_COMPILE_OPTIONS "${A_FLAGS}")
endfunction()

ts_web_target(PkgConfig::SDL2 INCLUDE "/." "/SDL2"
  LIBS libSDL2_ttf.a libSDL2_image.a libSDL2_mixer.a libfreetype.a libSDL2.a)
# No librsvg in the browser: cairo alone (the PNG pages and the paint areas).
ts_web_target(PkgConfig::RSVG INCLUDE "/cairo" "/pixman-1" "/." LIBS libcairo.a libpixman-1.a libpng16.a libz.a)
ts_web_target(PkgConfig::PNG INCLUDE "/." LIBS libpng16.a libz.a)
ts_web_target(PkgConfig::CAIRO INCLUDE "/cairo" "/pixman-1" "/." LIBS libcairo.a libpixman-1.a libpng16.a libz.a)
ts_web_target(PkgConfig::SQLITE INCLUDE "/." LIBS libsqlite3.a)
ts_web_target(pugixml::pugixml INCLUDE "/." LIBS libpugixml.a)
# nlohmann-json is header-only: its folder alone, not the rest of the host's /usr/include.
set(TS_WEB_JSON ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${TS_WEB_JSON})
file(CREATE_LINK /usr/include/nlohmann ${TS_WEB_JSON}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${TS_WEB_JSON})
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# One thread and no SVG drawing at run time: the web's stand-ins replace those two files.
set(TS_EXCLUDE_eng_assets "/src/engine/assets/(SvgRasterizer|RsvgLibrary|ParallelFor)\\.cpp$")
set(TS_EXTRA_eng_assets ${CMAKE_SOURCE_DIR}/src/engine/web/assets/*.cpp)
# What the browser's C library lacks.
set(TS_EXTRA_eng_platform ${CMAKE_SOURCE_DIR}/src/engine/web/platform/*.cpp)
# The C++ library of the packaged Emscripten has coroutines only as std::experimental.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine)
# Exceptions are used (JSON parsing, number conversion), so they are caught on the web too,
# as WebAssembly instructions: far less code than emulating them in JavaScript, whose
# wrappers around every call that may throw made a sixth of the program. They also run
# the destructors of the start-up stack when the main loop takes over (GameApp lets go of
# what must outlive it first).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
