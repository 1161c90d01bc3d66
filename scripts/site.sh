#!/usr/bin/env bash
# Assembles the web page into a folder that is all a static host needs:
#
#   scripts/site.sh MODULE FOLDER
#
# MODULE is the wasm preset's velra.wasm; FOLDER is emptied and filled with
# the page (every file directly in web/), the module, the icons and the
# service worker, told the digest of the files and which files to keep
# offline. scripts/web.sh and the browser test both assemble the site so.
set -euo pipefail
module=$1
site=$2
source_dir=$(cd "$(dirname "$0")/.." && pwd)

if [[ ! -f $module ]]; then
  echo "site.sh: the web module $module is not built: cmake --preset wasm && cmake --build --preset wasm" >&2
  exit 1
fi
rm -rf "$site"
mkdir -p "$site/icons"
find "$source_dir/web" -maxdepth 1 -type f -exec cp {} "$site/" \;
cp "$module" "$site/velra.wasm"
cp "$source_dir"/app/icons/*.svg "$site/icons/"

# Every file but the worker, relative to the site, in a fixed order.
mapfile -t files < <(cd "$site" && find . -type f ! -name sw.js -printf '%P\n' | LC_ALL=C sort)
version=$(cd "$site" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)
list="'./'"
for file in "${files[@]}"; do list+=", '$file'"; done
sed -i -e "s|^const kVersion = 'unassembled';|const kVersion = '$version';|" \
       -e "s|^const kFiles = \[\];|const kFiles = [$list];|" "$site/sw.js"
grep -q "^const kVersion = '$version';" "$site/sw.js" || { echo "site.sh: sw.js has no version line" >&2; exit 1; }
