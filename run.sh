#!/usr/bin/env bash
# Installs what is missing, builds in release and starts the game.
# Arguments are passed to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [[ -x build/release/app/client/torqueworks ]]; then
  exec build/release/app/client/torqueworks "$@"
fi
exec build/release/app/sim/torqueworks-sim "$@"
