#!/usr/bin/env bash
# Builds the Debian package from a clean build folder with scripts/package.sh
# and checks it as a distribution would: lintian, the AppStream and desktop
# entry validators, the files a desktop looks for, the version everywhere,
# and the unpacked program from a terminal and under Xvfb, its window title
# read through AT-SPI.
#
#   package_test.sh SOURCE_DIR BUILD_DIR VERSION SCREENSHOT_DIR
set -uo pipefail

source_dir=${1:?usage: package_test.sh SOURCE_DIR BUILD_DIR VERSION SCREENSHOT_DIR}
build=${2:?no build folder}
version=${3:?no version}
shots=${4:?no screenshot folder}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
trap 'exit 1' INT TERM HUP

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
stop() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$build"
deb=$("$source_dir/scripts/package.sh" "$build" | tail -n1) || stop "scripts/package.sh failed"
[[ -f $deb ]] || stop "no package at '$deb'"

# lintian with its informational and pedantic tags too: the README says that
# none remains, and an error or warning would bar the package anyway.
lintian -I --pedantic --allow-root "$deb" >"$root/lintian.log" 2>&1
if grep -E '^(E|W): ' "$root/lintian.log"; then
    fail "lintian reports errors or warnings"
elif grep -E '^(I|P): ' "$root/lintian.log"; then
    fail "lintian reports tags that the README does not account for"
fi

dpkg-deb -x "$deb" "$root/unpacked" || stop "dpkg-deb -x failed"
field() { dpkg-deb -f "$deb" "$1"; }

[[ $(field Version) == "$version-"* ]] || fail "package version $(field Version), not $version-<revision>"
depends=$(field Depends)
for needed in fonts-ipafont-gothic libqt6widgets6 libc6; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ $(field Recommends) == *qt6-translations-l10n* ]] ||
    fail "Recommends lacks Qt's catalogues: $(field Recommends)"
[[ $(field Section) =~ ^(utils|science)$ ]] || fail "section $(field Section)"
[[ -n $(field Maintainer) ]] || fail "no maintainer"
! field Description | grep -qiE 'https?://' || fail "the description names a web address"

usr=$root/unpacked/usr
file -L "$usr/bin/velra" | grep -q ', stripped' || fail "the program is not stripped"
[[ -f $usr/share/doc/velra/copyright ]] || fail "no copyright file"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$usr/share/doc/velra/copyright" || fail "the copyright file is not machine-readable"
zcat "$usr/share/doc/velra/changelog.Debian.gz" | head -n1 | grep -qF "velra ($(field Version))" ||
    fail "the changelog's first entry is not this version"
for page in man1 ja/man1; do
    zcat "$usr/share/man/$page/velra.1.gz" | grep -q "^\.TH VELRA 1 .*\"velra $version\"" ||
        fail "the manual page in $page does not name version $version"
    # troff's own complaints: lines it cannot break or fill, unknown requests.
    out=$(zcat "$usr/share/man/$page/velra.1.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l - 2>&1 >/dev/null)
    [[ -z $out ]] || fail "the manual page in $page: $out"
done
# The packaged program from a terminal, as the built one is checked: --help,
# --version, an unknown option, no display, no Japanese font.
bash "$source_dir/tests/e2e/command_line_e2e.sh" "$usr/bin/velra" "$version" "$source_dir/scripts/xvfb.sh" ||
    fail "the packaged program's command line"
# Its gear commands, which run in the installed gear module.
bash "$source_dir/tests/e2e/gear_commands_e2e.sh" "$usr/bin/velra" ||
    fail "the packaged program's gear commands"

# The desktop entry and the software-centre entry, found under one id.
desktop_files=("$usr"/share/applications/*.desktop)
[[ ${#desktop_files[@]} == 1 && -f ${desktop_files[0]} ]] || stop "not one desktop entry: ${desktop_files[*]}"
desktop=${desktop_files[0]}
id=$(basename "$desktop" .desktop)
metainfo=$usr/share/metainfo/$id.metainfo.xml
[[ -f $metainfo ]] || fail "no metainfo named after the desktop entry ($id)"
[[ $id =~ ^[a-z0-9]+(\.[a-zA-Z0-9_-]+){2,}$ ]] || fail "the desktop id $id is not reverse-DNS"

if ! out=$(desktop-file-validate "$desktop" 2>&1) || [[ -n $out ]]; then
    fail "desktop-file-validate: $out"
fi
if ! out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || grep -qE '^[EWIP]: ' <<<"$out"; then
    fail "appstreamcli validate: $out"
fi
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "no launchable $id.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
# Every screenshot named is one of the pictures kept in docs/ for publishing.
shots_named=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
[[ -n $shots_named ]] || fail "the metainfo names no screenshot"
for url in $shots_named; do
    [[ $url == https://* && -f $source_dir/docs/$(basename "$url") ]] ||
        fail "the screenshot $url is not a web address of a picture in docs/"
done

entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Name) == Velra ]] || fail "Name=$(entry Name)"
[[ $(entry Icon) == "$id" ]] || fail "Icon=$(entry Icon), not the desktop id"
for key in 'GenericName\[ja\]' 'Comment\[ja\]' 'Keywords\[ja\]' GenericName Comment Keywords; do
    [[ -n $(entry "$key") ]] || fail "the desktop entry has no $key"
done
[[ $(entry Categories) =~ (^|;)(Utility|Science)\; ]] || fail "Categories=$(entry Categories)"

# The icon theme: every fixed size a PNG of that size, and the scalable one.
for size in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
    if [[ ! -f $png ]]; then
        fail "no $size-pixel icon"
    elif [[ $(file -b "$png") != "PNG image data, $size x $size,"* ]]; then
        fail "the $size-pixel icon is $(file -b "$png")"
    fi
done
[[ -f $usr/share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"

# The unpacked program on a private X server and accessibility bus.
bash "$source_dir/tests/e2e/run_e2e.sh" "$usr/bin/velra" "$shots" title_e2e.py "$(entry StartupWMClass)" ||
    fail "the unpacked program's window"

((failures == 0)) || exit 1
echo PASS
