#!/usr/bin/env bash
# Installs what is missing, builds the web page into build-web/site/ (all a
# static host needs) and serves it on 127.0.0.1, printing the address.
# Without a display it first saves screenshots of the page at a phone's and a
# laptop's size, in Japanese and English, into build-web/screenshots/.
#
#   scripts/web.sh            serves on port 8401
#   VELRA_WEB_PORT=N scripts/web.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh web
cmake --preset wasm >/dev/null
cmake --build --preset wasm
scripts/site.sh build-wasm/web/module/velra.wasm build-web/site
echo "The page is built in build-web/site/"

if [ -z "${DISPLAY:-}" ]; then
  # The screenshots are taken by the browser test's own tools.
  [ -d tests/web/node_modules/playwright-core ] || npm ci --prefix tests/web --no-audit --no-fund
  rm -rf build-web/screenshots
  node tests/web/screenshots.mjs build-web/site build-web/screenshots
  echo "No display: screenshots of the page are in build-web/screenshots/"
fi
exec node tests/web/serve.mjs build-web/site "${VELRA_WEB_PORT:-8401}"
