#!/usr/bin/env bash
# Installs the build into a clean folder, and packs and unpacks its Debian
# package into another, and runs the programs from there: they must find the
# data beside themselves, with no help from the source tree or the environment.
#   install-test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

check_tree() {
  local root=$1 file
  for file in bin/torqueworks bin/torqueworks-sim share/torqueworks/economy.json \
    share/torqueworks/locale/en-US.json share/applications/org.torqueworks.Torqueworks.desktop \
    share/icons/hicolor/scalable/apps/org.torqueworks.Torqueworks.svg \
    share/metainfo/org.torqueworks.Torqueworks.metainfo.xml; do
    [[ -e $root/$file ]] || fail "$root/$file is missing"
  done
  for program in torqueworks torqueworks-sim; do
    local help
    help=$(cd "$work" && env -u TORQUEWORKS_DATA_DIR "$root/bin/$program" --help)
    grep -qF "$root/share/torqueworks (beside the program)" <<<"$help" ||
      fail "$program in $root does not read the data beside it: $(grep -i data <<<"$help")"
    "$root/bin/$program" --version | grep -q "^$program " || fail "$program --version"
  done
  (cd "$work" && env -u TORQUEWORKS_DATA_DIR "$root/bin/torqueworks-sim" --hours 0.01 >/dev/null 2>&1) ||
    fail "the installed simulator did not run"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"
echo "installed into a clean prefix: ok"

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(find "$work/package" -maxdepth 1 -name 'torqueworks_*.deb' | head -n 1)
[[ -n $deb ]] || fail "cpack made no .deb"
dpkg-deb --field "$deb" Depends | grep -q "libsdl2" || fail "the package does not depend on SDL2"
dpkg-deb -x "$deb" "$work/unpacked"
check_tree "$work/unpacked/usr"
echo "$(basename "$deb") unpacked and run: ok"
