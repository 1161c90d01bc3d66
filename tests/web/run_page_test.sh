#!/usr/bin/env bash
# Runs the web page's test in Debian's Chromium: run_page_test.sh MODULE
# PROGRAM SITE. Assembles the site from MODULE into SITE (scripts/site.sh)
# and drives it against PROGRAM's tables. Exits 77, which ctest counts as
# skipped, when Chromium or Node is not installed (scripts/deps.sh web);
# with them, a module not built or test tools not installed is a failure.
set -euo pipefail
module=$1
program=$2
site=$3
here=$(cd "${0%/*}" && pwd)

for part in node /usr/bin/chromium; do
  if ! command -v "$part" >/dev/null; then
    echo "skipped: $part is missing (scripts/deps.sh web installs it)"
    exit 77
  fi
done
if [[ ! -d $here/node_modules/playwright-core || ! -d $here/node_modules/axe-core ]]; then
  echo "the browser test's tools are not installed: npm ci --prefix tests/web" >&2
  exit 1
fi
"$here/../../scripts/site.sh" "$module" "$site"
VELRA_SITE=$site VELRA_PROGRAM=$program exec node --test --test-concurrency=1 "$here/page.test.mjs"
