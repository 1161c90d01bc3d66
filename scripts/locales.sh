#!/usr/bin/env bash
# Makes sure the named locales (e.g. de_DE.UTF-8) are generated on this
# machine: appends the missing ones to /etc/locale.gen and runs locale-gen,
# but only when `locale -a` lacks one of them. Needs Debian's `locales`
# package (scripts/deps.sh installs it).
#
#   scripts/locales.sh de_DE.UTF-8 fr_FR.UTF-8 ...
set -euo pipefail

# `locale -a` writes "de_DE.utf8" for "de_DE.UTF-8".
normalised() { sed -e 's/\.UTF-8$/.utf8/I' <<<"$1"; }

available=$(locale -a)
missing=()
for name in "$@"; do
  [ "$name" = C ] && continue
  grep -qxiF "$(normalised "$name")" <<<"$available" || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
for name in "${missing[@]}"; do
  line="$name ${name##*.}"
  grep -qxF "$line" /etc/locale.gen || echo "$line" | $sudo tee -a /etc/locale.gen >/dev/null
done
$sudo locale-gen >/dev/null
