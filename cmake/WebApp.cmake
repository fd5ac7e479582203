# The browser bundle: index.html, index.js, index.wasm and index.data (the art, levels and
# fonts, preloaded into the page's file system), written to TS_WEB_OUT and nothing else.
# TS_WEB_STAGE is the data folder scripts/web-stage.sh filled from a desktop build.
set(TS_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "folder of the files a browser loads")
set(TS_WEB_STAGE "${CMAKE_BINARY_DIR}/stage" CACHE PATH "data staged by scripts/web-stage.sh")
set(TS_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)

set(TS_WEB_LINK
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sMAXIMUM_MEMORY=2147483648
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sMINIFY_HTML=0
  # SDL's audio code calls these two helpers of the runtime.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/runtime-helpers.json
  -sEXPORTED_FUNCTIONS=_main,_ts_back -sEXPORTED_RUNTIME_METHODS=ccall
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${TS_WEB_STAGE}@/share/tattoo-studio")
foreach(font ${TS_WEB_FONTS})
  list(APPEND TS_WEB_LINK "SHELL:--preload-file ${font}@${font}")
endforeach()
target_link_options(tattoo-studio PRIVATE ${TS_WEB_LINK})
set_target_properties(tattoo-studio PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${TS_WEB_OUT}
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/shell.html;${CMAKE_SOURCE_DIR}/web/pre.js;${TS_WEB_STAGE}/.staged")
