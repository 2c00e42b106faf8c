# The browser build's libraries, built by scripts/web-deps.sh into one prefix,
# as the targets the desktop build gets from its packages. The header-only
# libraries are the system's own (linked into the prefix's include/host).
set(TW_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
  "Where scripts/web-deps.sh put the browser build's libraries")
set(host_include "${TW_WEB_PREFIX}/include/host")

# The toolchain's C++ library has coroutines only under std::experimental; a
# routine resuming the one that awaits it is a tail call (browsers from 2023 on).
# Only those: clang 14 turns other calls in tail position into tail calls that
# free the caller's copies of by-value arguments before the callee reads them
# (a pose passed on arrived as zeros, and the factory was built at the origin).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-include")
add_compile_options(-Wno-deprecated-experimental-coroutine -fexceptions -mtail-call
  -fno-optimize-sibling-calls)
add_link_options(-fexceptions -mtail-call)

function(tw_header_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${host_include}")
endfunction()
tw_header_library(glm::glm)
tw_header_library(nlohmann_json::nlohmann_json)
tw_header_library(CLI11::CLI11)

# tw_static_library(target library include-dir [link interface...])
function(tw_static_library target library include)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${TW_WEB_PREFIX}/lib/${library}"
    INTERFACE_INCLUDE_DIRECTORIES "${include}"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
tw_static_library(SQLite::SQLite3 libsqlite3.a "${TW_WEB_PREFIX}/include")
tw_static_library(SDL2::SDL2 libSDL2.a "${TW_WEB_PREFIX}/include/SDL2")
tw_static_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a "${TW_WEB_PREFIX}/include/SDL2" SDL2::SDL2)
tw_static_library(Freetype::Freetype libfreetype.a "${TW_WEB_PREFIX}/include/freetype2")
tw_static_library(tw_stb libstb.a "${host_include}/stb")
tw_static_library(tw_imgui libimgui.a "${TW_WEB_PREFIX}/include/imgui" Freetype::Freetype SDL2::SDL2)
# WebGL 2 comes with the link options of the game.
add_library(tw_gl INTERFACE IMPORTED GLOBAL)
