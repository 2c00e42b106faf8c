#!/usr/bin/env sh
# Rewrites the golden dumps and state hashes from the release build, after a
# change that is meant to change the game. Review the diff before committing.
set -eu
cd "$(dirname "$0")/../.."
cmake --build --preset release
TW_GOLDEN_REFRESH=1 ctest --preset release -R '^golden\.' -j1 --output-on-failure
git status --short tests/golden
