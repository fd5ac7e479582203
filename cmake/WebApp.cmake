# The browser bundle: index.html, index.js, index.wasm and index.data (the art, levels and
# fonts, preloaded into the page's file system), written to TS_WEB_OUT and nothing else.
# TS_WEB_STAGE is the data folder scripts/web-stage.sh filled from a desktop build.
set(TS_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "folder of the files a browser loads")
set(TS_WEB_STAGE "${CMAKE_BINARY_DIR}/stage" CACHE PATH "data staged by scripts/web-stage.sh")
# The text faces, cut to the characters the game writes by scripts/web-stage.sh, go where
# FontLibrary looks for them.
set(TS_WEB_FONTS DejaVuSans DejaVuSans-Bold)

set(TS_WEB_LINK
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sMAXIMUM_MEMORY=2147483648
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0
  # SDL's audio code calls these two helpers of the runtime.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/runtime-helpers.json
  -sEXPORTED_FUNCTIONS=_main,_ts_back -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${TS_WEB_STAGE}@/share/tattoo-studio")
foreach(face ${TS_WEB_FONTS})
  list(APPEND TS_WEB_LINK
    "SHELL:--preload-file ${TS_WEB_STAGE}.fonts/${face}.ttf@/usr/share/fonts/truetype/dejavu/${face}.ttf")
endforeach()
target_link_options(tattoo-studio PRIVATE ${TS_WEB_LINK})
set_target_properties(tattoo-studio PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${TS_WEB_OUT}
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/shell.html;${CMAKE_SOURCE_DIR}/web/pre.js;${TS_WEB_STAGE}/.staged")
