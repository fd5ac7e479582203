# The desktop install: `cmake --install <build> --prefix <prefix>` (DESTDIR honoured) puts
#   bin/tattoo-studio
#   share/tattoo-studio/assets, share/tattoo-studio/asset-cache   (found relative to bin/)
#   share/applications/<id>.desktop, share/metainfo/<id>.metainfo.xml
#   share/icons/hicolor/{48x48,...,512x512}/apps/<id>.png and scalable/apps/<id>.svg
set(TS_APP_ID org.tattoostudio.TattooStudio)
set(TS_ICON_SIZES 32 48 64 128 256 512)

add_executable(icon-render app/icon_render.cpp)
target_link_libraries(icon-render PRIVATE eng_assets)
set(TS_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${TS_ICON_DIR}/512x512/apps/${TS_APP_ID}.png
  COMMAND icon-render ${CMAKE_SOURCE_DIR}/assets/logo/studio_logo.svg ${TS_ICON_DIR} ${TS_APP_ID} ${TS_ICON_SIZES}
  DEPENDS icon-render ${CMAKE_SOURCE_DIR}/assets/logo/studio_logo.svg
  COMMENT "Drawing the desktop icons")
add_custom_target(icons ALL DEPENDS ${TS_ICON_DIR}/512x512/apps/${TS_APP_ID}.png)

install(TARGETS tattoo-studio RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/tattoo-studio/assets)
install(DIRECTORY ${TS_ASSET_CACHE}/ DESTINATION share/tattoo-studio/asset-cache)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/${TS_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/linux/${TS_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${TS_ICON_DIR}/ DESTINATION share/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/assets/logo/studio_logo.svg DESTINATION share/icons/hicolor/scalable/apps
  RENAME ${TS_APP_ID}.svg)

if(TS_BUILD_TESTS)
  add_test(NAME install.staged COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/staged_install.sh ${CMAKE_BINARY_DIR})
endif()

# Draws level pictures as PNG for the browser build, which has no SVG drawing at run time.
add_executable(picture-bake app/picture_bake.cpp)
target_link_libraries(picture-bake PRIVATE eng_assets)
