#!/usr/bin/env bash
# Installs what is missing, builds everything (the browser game too) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
scripts/build-web.sh
scripts/browser-tools.sh
ctest --preset release "$@"
