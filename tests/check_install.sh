#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a Linux desktop
# finds there: the program, its icon in every hicolor size, a desktop entry
# and AppStream metainfo that their own validators accept, and the licence
# where Debian looks for it, in its machine-readable form.
# Usage: check_install.sh <build dir> <source dir>
set -euo pipefail
build=$1
source=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$root" >/dev/null

desktop=share/applications/tasvorin.desktop
metainfo=share/metainfo/io.github.tasvorin.Tasvorin.metainfo.xml
copyright=share/doc/tasvorin/copyright
for path in bin/tasvorin "$desktop" "$metainfo" share/icons/hicolor/scalable/apps/tasvorin.svg \
    "$copyright"; do
    [ -f "$root/$path" ] || fail "$path is not installed"
done
[ -x "$root/bin/tasvorin" ] || fail "bin/tasvorin is not executable"
for side in 16 32 48; do
    png=share/icons/hicolor/${side}x${side}/apps/tasvorin.png
    [ -f "$root/$png" ] || fail "$png is not installed"
    file -b "$root/$png" | grep -q "^PNG image data, $side x $side," ||
        fail "$png is not a $side by $side PNG: $(file -b "$root/$png")"
done

grep -qx 'Exec=tasvorin' "$root/$desktop" || fail "the desktop entry does not start tasvorin"
grep -qx 'Icon=tasvorin' "$root/$desktop" || fail "the desktop entry does not name the icon"
grep -q '<launchable type="desktop-id">tasvorin.desktop</launchable>' "$root/$metainfo" ||
    fail "the metainfo does not launch the desktop entry"
grep -Eq '<image>https://[^<]+/screenshot\.png</image>' "$root/$metainfo" ||
    fail "the metainfo has no https screenshot"

grep -q '<project_license>MIT</project_license>' "$root/$metainfo" ||
    fail "the metainfo does not give the project's licence as MIT"

[ "$(head -n1 "$root/$copyright")" = \
    'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] ||
    fail "$copyright is not in Debian's machine-readable format"
grep -qx 'Copyright: 2026 The Tasvorin developers' "$root/$copyright" ||
    fail "$copyright does not name the copyright holders"
[ "$(grep -c '^License: Expat$' "$root/$copyright")" -eq 2 ] ||
    fail "$copyright does not license its files as Expat and give that licence's text"
# The licence's text, as that format folds it, is LICENSE's word for word.
tac "$root/$copyright" | sed '/^License: Expat$/q' | tac | tail -n +2 | sed 's/^ //; s/^\.$//' \
    >"$root/copyright-licence"
sed -n '/^Permission/,$p' "$source/LICENSE" | cmp -s - "$root/copyright-licence" ||
    fail "the licence in $copyright is not LICENSE's"
grep -qx 'MIT License' <(head -n1 "$source/LICENSE") || fail "LICENSE is not the MIT licence"

# desktop-file-validate reports hints and warnings with exit status 0.
report=$(desktop-file-validate "$root/$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli validate rejects the metainfo"
rm "$root/copyright-licence"
echo "installed and valid: $(cd "$root" && find . -type f | wc -l) files"
