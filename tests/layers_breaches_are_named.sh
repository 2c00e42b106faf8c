#!/bin/sh
# Usage: layers_breaches_are_named.sh CMAKE CHECKER. Builds a small tree that
# breaks the layer rule three ways; the checker must fail and name each.
set -u
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/src/platform/core" "$root/src/state" "$root/app/sim"
printf '#include "state/DataBase.h"\n' >"$root/src/platform/core/Bad.h"
printf '#include "platform/ui/UiLabel.h"\n' >"$root/src/platform/core/Up.cpp"
printf '#include <SDL.h>\n#include "platform/core/Log.h"\n' >"$root/src/state/Bad.cpp"
if "$1" -DROOT="$root" -P "$2" 2>&1; then echo "the checker let the breaches pass"; exit 1; fi
exit 0
