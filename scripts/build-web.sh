#!/usr/bin/env bash
# Builds the browser game into build/web/ (index.html, game.js, game.wasm,
# game.data) with Debian's emscripten. `./run.sh --web` serves it.
# TW_WEB_PROFILING=1 keeps the function names in game.wasm for the browser's profiler.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs  # emscripten's optimiser needs Debian's acorn
scripts/web-deps.sh
echo "build-web: building the game to WebAssembly in build/wasm/"
emcmake cmake -S . -B build/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_TESTS=OFF \
  -DTW_BUILD_BENCH=OFF -DTW_WEB_OUTPUT="$PWD/build/web" \
  -DTW_WEB_PROFILING="$([[ ${TW_WEB_PROFILING:-0} == 1 ]] && echo ON || echo OFF)" >/dev/null
cmake --build build/wasm
wasm_kb=$(($(gzip -9 -c build/web/game.wasm | wc -c) / 1024))
echo "build-web: build/web/ ready (game.wasm ${wasm_kb} KiB compressed)"
