#!/usr/bin/env bash
# Builds the .deb with CPack and checks it the way dpkg sees it: its fields,
# the files it would install and dependencies that dpkg-shlibdeps computed
# from the binary.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$scratch/cpack.log")"
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = tasvorin ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
[ -n "$(dpkg-deb -f "$deb" Version)" ] || fail "no version"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
mapfile -t names < <(tr ',' '\n' <<<"$depends" | sed -E 's/^ *([^ (]+).*/\1/')
# Libraries the binary links, found by dpkg-shlibdeps, and the display plugin.
for name in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    printf '%s\n' "${names[@]}" | grep -Fqx "$name" || fail "Depends lacks $name"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] ||
    fail "Recommends is not qt6-translations-l10n"
# The pictures are rasterized at build time: the program draws no SVG.
printf '%s\n' "${names[@]}" | grep -Fqx libqt6svg6 && fail "Depends names libqt6svg6"
# Every dependency is a real package: each is installed on this build machine.
for name in "${names[@]}"; do
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' ||
        fail "dependency $name is not an installed package here"
done

dpkg-deb -x "$deb" "$scratch/root"
expected=(
    usr/bin/tasvorin
    usr/share/applications/tasvorin.desktop
    usr/share/metainfo/io.github.tasvorin.Tasvorin.metainfo.xml
    usr/share/icons/hicolor/16x16/apps/tasvorin.png
    usr/share/icons/hicolor/32x32/apps/tasvorin.png
    usr/share/icons/hicolor/48x48/apps/tasvorin.png
    usr/share/icons/hicolor/scalable/apps/tasvorin.svg
    usr/share/doc/tasvorin/copyright
)
for path in "${expected[@]}"; do
    [ -f "$scratch/root/$path" ] || fail "the package lacks /$path"
done
actual=$(cd "$scratch/root" && find . -type f | sed 's|^\./||' | sort)
[ "$actual" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
    fail "the package holds other files: $actual"
# Debian's tools read a package's licence from there, in this format.
head -n1 "$scratch/root/usr/share/doc/tasvorin/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "/usr/share/doc/tasvorin/copyright is not in Debian's machine-readable format"
grep -qx 'License: Expat' "$scratch/root/usr/share/doc/tasvorin/copyright" ||
    fail "/usr/share/doc/tasvorin/copyright names no licence"
file -b "$scratch/root/usr/bin/tasvorin" | grep -q '^ELF .* executable\|^ELF .* pie executable' ||
    fail "/usr/bin/tasvorin is no executable: $(file -b "$scratch/root/usr/bin/tasvorin")"
echo "package $(basename "$deb") holds ${#expected[@]} files"
