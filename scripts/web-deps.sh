#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, SDL2_mixer, FreeType, Dear ImGui,
# SQLite) to WebAssembly from Debian's source packages, into build/web-deps/.
# The sources come through apt-get with a source list of the build's own, made
# from the system's Debian entry; the system's apt configuration is not touched.
# Each library is built once; delete build/web-deps/ to start over.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
deps=$root/build/web-deps
prefix=$deps/prefix
mkdir -p "$deps/src" "$prefix/lib" "$prefix/include"
export NODE_PATH=/usr/share/nodejs

# The URI and keyring of the system's bookworm entry (deb822 or one-line format).
system_source() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk 'function flush() { if (t ~ /deb/ && s ~ /(^| )bookworm( |$)/ && u != "") { print u, k; found = 1; exit } t = u = s = k = "" }
         /^[ \t]*$/ { flush(); next }
         $1 == "Types:" { t = $0 } $1 == "URIs:" { u = $2 } $1 == "Suites:" { s = $0 } $1 == "Signed-By:" { k = $2 }
         END { if (!found) flush() }' "$file"
  done | head -n 1
  grep -hE '^deb\s+(\[[^]]*\]\s+)?\S+\s+bookworm\s' /etc/apt/sources.list 2>/dev/null |
    sed -E 's/^deb\s+(\[[^]]*\]\s+)?(\S+).*/\2 \/usr\/share\/keyrings\/debian-archive-keyring.gpg/' | head -n 1
}

fetch_sources() {
  local apt=$deps/apt
  [[ -f $apt/fetched ]] && return
  read -r uri keyring < <(system_source | head -n 1) || true
  if [[ -z ${uri:-} ]]; then
    echo "web-deps: no Debian bookworm entry found in the system's apt sources" >&2
    exit 1
  fi
  mkdir -p "$apt/sources" "$apt/lists/partial"
  printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: %s\n' \
    "$uri" "${keyring:-/usr/share/keyrings/debian-archive-keyring.gpg}" >"$apt/sources/web.sources"
  local options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources"
    -o Dir::State::Lists="$apt/lists" -o APT::Sandbox::User=root)
  echo "web-deps: fetching source packages"
  apt-get "${options[@]}" -qq update
  (cd "$deps/src" && apt-get "${options[@]}" -qq source libsdl2 libsdl2-mixer freetype imgui sqlite3)
  touch "$apt/fetched"
}

# The unpacked tree of a source package, e.g. tree libsdl2 -> build/web-deps/src/libsdl2-2.26.5+dfsg.
tree() {
  find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" | sort | tail -n 1
}

cmake_library() {
  local name=$1 source=$2
  shift 2
  [[ -f $deps/$name.built ]] && return
  echo "web-deps: building $name"
  emcmake cmake -S "$source" -B "$deps/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/$name.log" || { tail -n 30 "$deps/$name.log" >&2; exit 1; }
  cmake --build "$deps/build-$name" >/dev/null
  cmake --install "$deps/build-$name" >/dev/null
  touch "$deps/$name.built"
}

build_imgui() {
  [[ -f $deps/imgui.built ]] && return
  echo "web-deps: building imgui"
  local source out=$deps/build-imgui include=$prefix/include/imgui
  source=$(tree imgui)
  mkdir -p "$out" "$include/backends"
  cp "$source"/imgui.h "$source"/imgui_internal.h "$source"/imconfig.h "$source"/imstb_*.h "$include/"
  cp "$source"/misc/freetype/imgui_freetype.h "$include/"
  cp "$source"/backends/imgui_impl_sdl.h "$source"/backends/imgui_impl_opengl3*.h "$include/backends/"
  local files=(imgui.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp imgui_demo.cpp
    backends/imgui_impl_sdl.cpp backends/imgui_impl_opengl3.cpp misc/freetype/imgui_freetype.cpp)
  local objects=() jobs=() file job
  for file in "${files[@]}"; do
    em++ -O2 -c "$source/$file" -o "$out/$(basename "$file" .cpp).o" -I"$source" \
      -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" -DIMGUI_ENABLE_FREETYPE \
      -DIMGUI_IMPL_OPENGL_ES3 &
    jobs+=($!)
    objects+=("$out/$(basename "$file" .cpp).o")
  done
  for job in "${jobs[@]}"; do wait "$job"; done
  emar rcs "$prefix/lib/libimgui.a" "${objects[@]}"
  touch "$deps/imgui.built"
}

build_sqlite() {
  [[ -f $deps/sqlite.built ]] && return
  echo "web-deps: building sqlite"
  local source out=$deps/build-sqlite
  source=$(tree sqlite3)
  mkdir -p "$out"
  (cd "$out" && "$source/configure" >/dev/null && make sqlite3.c >/dev/null)
  # Without shared memory, the write-ahead log needs exclusive locking; one tab holds the save.
  emcc -O2 -c "$out/sqlite3.c" -o "$out/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1
  emar rcs "$prefix/lib/libsqlite3.a" "$out/sqlite3.o"
  cp "$out/sqlite3.h" "$prefix/include/"
  touch "$deps/sqlite.built"
}

# The system's header-only libraries, seen through a folder of their own so that
# the rest of /usr/include stays out of the browser build.
link_host_headers() {
  local host=$prefix/include/host name
  mkdir -p "$host"
  for name in glm nlohmann CLI stb; do ln -sfn "/usr/include/$name" "$host/$name"; done
  [[ -f $prefix/lib/libstb.a ]] && return
  printf '#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n' >"$deps/stb.c"
  emcc -O2 -c "$deps/stb.c" -o "$deps/stb.o" -I"$host/stb"
  emar rcs "$prefix/lib/libstb.a" "$deps/stb.o"
}

fetch_sources
link_host_headers
cmake_library sdl2 "$(tree libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_library sdl2-mixer "$(tree libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
cmake_library freetype "$(tree freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_imgui
build_sqlite
