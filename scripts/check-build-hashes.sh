#!/usr/bin/env sh
# The golden scenarios must end with the same dumps and state hashes in every
# build: plays them with the simulator of each preset named (default: debug
# and asan; ctest checks release). Builds only the simulator of each preset,
# still heavy (the sanitizer build above all), so ./test.sh leaves it out.
set -eu
cd "$(dirname "$0")/.."
presets=${*:-debug asan}
for preset in $presets; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target torqueworks-sim
    ctest --preset "$preset" -R '^golden\.' --output-on-failure
done
echo "golden dumps and hashes equal in: $presets"
