#!/usr/bin/env bash
# Installs the browser tests' driver, npm's playwright-core, into
# build/browser-tools/ (the browser itself is Debian's chromium; playwright's
# own browser download is never used).
set -euo pipefail
cd "$(dirname "$0")/.."
tools=build/browser-tools
version=1.65.1
if [[ -f $tools/node_modules/playwright-core/package.json ]] &&
  grep -q "\"version\": \"$version\"" "$tools/node_modules/playwright-core/package.json"; then
  exit 0
fi
mkdir -p "$tools"
[[ -f $tools/package.json ]] || echo '{ "private": true }' >"$tools/package.json"
echo "browser-tools: installing playwright-core $version into $tools/"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$tools" --no-audit --no-fund --save-exact \
  "playwright-core@$version"
