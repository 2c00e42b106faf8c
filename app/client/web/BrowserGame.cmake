# The browser game: game.js and game.wasm, game.data (the data folder at /data and
# the fonts at /fonts) and the page that starts it, all in TW_WEB_OUTPUT.
set(TW_WEB_OUTPUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the browser game's files go")
set(web_dir "${CMAKE_CURRENT_SOURCE_DIR}/web")
# The fonts go in cut down to the characters of the locale tables, remade whenever a
# table changes (scripts/subset-fonts.py); Fonts.cpp reads them from /fonts.
file(GLOB locale_tables CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/locale/*.json)
set(font_dir "${CMAKE_CURRENT_BINARY_DIR}/fonts")
set(fonts "${font_dir}/NotoSans-Regular.ttf" "${font_dir}/NotoSans-Bold.ttf"
  "${font_dir}/NotoSansCJK-SC.otf")
add_custom_command(OUTPUT ${fonts}
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/subset-fonts.py ${CMAKE_SOURCE_DIR}/data/locale ${font_dir}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/subset-fonts.py ${locale_tables}
  COMMENT "Cutting the fonts down to the locale tables' characters")
add_custom_target(web_fonts DEPENDS ${fonts})
add_dependencies(torqueworks web_fonts)

target_sources(torqueworks PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/BrowserLoop.cpp)
target_sources(tw_client PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/BrowserApplication.cpp)
set_target_properties(torqueworks PROPERTIES
  OUTPUT_NAME game SUFFIX .js RUNTIME_OUTPUT_DIRECTORY "${TW_WEB_OUTPUT}")
set(packed "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${font_dir}@/fonts")
target_link_options(torqueworks PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_tw_page_visible,_tw_state,_tw_screen_point,_tw_button_point
  -sEXPORTED_RUNTIME_METHODS=FS,ccall
  -lidbfs.js "SHELL:--pre-js ${web_dir}/pre.js" ${packed}
  # What SDL's browser audio calls, which emscripten's own SDL port would pull in
  # (in a file: the names start with a dollar sign).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/library-funcs.json)

# Function names kept in game.wasm, for the browser profiler (bench/browser-fps.mjs --profile).
option(TW_WEB_PROFILING "Keep function names in game.wasm" OFF)
if(TW_WEB_PROFILING)
  target_link_options(torqueworks PRIVATE --profiling-funcs)
endif()

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set_property(TARGET torqueworks APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js ${data_files} ${fonts})
add_custom_command(OUTPUT "${TW_WEB_OUTPUT}/index.html"
  COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/index.html "${TW_WEB_OUTPUT}/index.html"
  DEPENDS ${web_dir}/index.html)
add_custom_target(web_page ALL DEPENDS "${TW_WEB_OUTPUT}/index.html")
