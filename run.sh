#!/usr/bin/env bash
# Installs what is missing, builds the game (only the game: ./test.sh builds the
# tests and benchmarks) and starts it. Arguments go to the game (try --help).
#   ./run.sh --web   builds the browser game and serves it on http://127.0.0.1:8080/
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
if [[ ${1:-} == --web ]]; then
  scripts/build-web.sh
  exec node scripts/serve-web.mjs build/web 8080
fi
echo "run: building the game in build/release/"
cmake --preset release >/dev/null
if [[ ! -d build/release/app/client ]]; then
  # Configured without the window (TW_BUILD_CLIENT off): the simulator plays instead.
  cmake --build --preset release --target torqueworks-sim
  exec build/release/app/sim/torqueworks-sim "$@"
fi
cmake --build --preset release --target torqueworks
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${SDL_VIDEODRIVER:-} ]]; then
  cat >&2 <<'TEXT'
run: no display: neither DISPLAY nor WAYLAND_DISPLAY is set, so no window can be shown.
run: start it from a desktop session, or in a virtual one (xvfb-run -a ./run.sh),
run: or play in a browser: ./run.sh --web
TEXT
  exit 1
fi
echo "run: starting build/release/app/client/torqueworks $*"
exec build/release/app/client/torqueworks "$@"
