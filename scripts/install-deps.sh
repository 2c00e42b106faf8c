#!/usr/bin/env bash
# Installs the Debian packages Torqueworks needs to build, test and run.
# Only packages that are missing are installed; as root or through sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git
  libglm-dev nlohmann-json3-dev libsqlite3-dev libcli11-dev
  libgtest-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libimgui-dev libstb-dev libfreetype-dev
  xvfb xauth xdotool x11-utils libgl1-mesa-dri sqlite3 jq clang
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  # the browser build (scripts/build-web.sh) and its tests
  emscripten nodejs chromium tcl dpkg-dev xz-utils python3-fonttools
)
# npm comes with some builds of nodejs; Debian's own nodejs needs the npm package.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing packages: ${missing[*]}" >&2
  echo "install-deps: run this script as root or install sudo" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
