#!/usr/bin/env bash
# Generates the named locales when this machine lacks them, e.g.
#   scripts/locales.sh ja_JP.UTF-8 de_DE.UTF-8
# Names take the form language_TERRITORY.UTF-8. Needs Debian's `locales`
# package (scripts/deps.sh); safe to run again.
set -euo pipefail

# "ja_JP.UTF-8" as `locale -a` lists it: "ja_JP.utf8".
listed() { sed 's/\.UTF-8$/.utf8/' <<<"$1"; }

missing=()
for name in "$@"; do
  [ "$name" = C ] && continue  # always there
  locale -a | grep -qxF "$(listed "$name")" || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
for name in "${missing[@]}"; do
  # Debian lists every locale in /etc/locale.gen, commented out.
  if grep -qE "^# *$name UTF-8\$" /etc/locale.gen; then
    $sudo sed -i -E "s/^# *($name UTF-8)\$/\1/" /etc/locale.gen
  elif ! grep -qxF "$name UTF-8" /etc/locale.gen; then
    echo "$name UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  fi
done
echo "Generating locales: ${missing[*]}"
$sudo locale-gen >/dev/null
