#!/usr/bin/env bash
# The Windows packages that scripts/windows.sh leaves in build-win/package/:
# the zip holds the program folder; the installer, run silently in a scratch
# Wine prefix (wine_prefix.sh) without administrator rights, puts that folder
# under the user's programs with a Start-menu shortcut and an uninstall entry,
# and leaves Start with Windows off, as only the user turns it on.
# Started through the shortcut, the installed program opens its window and
# loads every library that was installed, from there; the uninstaller then
# takes all of it away again. The folder carries the licence and the notices
# of what it ships, which name the Debian source and version and the options
# Qt was built from and the packages and versions of the runtime DLLs.
# Usage: check_windows_packages.sh build-win/package/tasvorin-<version>-win64 \
#            <runtime DLL the build took>... -- <option Qt was configured with>...
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x_windows.sh"

NAME=$(basename "$1")
ZIP="$1.zip"
SETUP="$1-setup.exe"
shift
RUNTIME=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    RUNTIME+=("$1")
    shift
done
[ $# -gt 0 ] && shift
QT_OPTIONS=("$@")
KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tasvorin'
RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for file in "$ZIP" "$SETUP"; do
    [ -f "$file" ] || fail "$file is missing; scripts/windows.sh makes it"
done

WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# Only what the installed folder holds may be found.
unset WINEPATH

listing=$(unzip -Z1 "$ZIP")
for file in tasvorin.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    translations/qtbase_de.qm LICENSE.txt THIRD-PARTY-NOTICES.txt; do
    grep -qx "$NAME/$file" <<<"$listing" || fail "the zip lacks $NAME/$file"
done
echo "the zip holds $NAME/ with the program, Qt, its plugins, translations and the runtime"

unzip -p "$ZIP" "$NAME/LICENSE.txt" | head -n1 | grep -qx 'MIT License' ||
    fail "LICENSE.txt is not the MIT licence"
unzip -p "$ZIP" "$NAME/THIRD-PARTY-NOTICES.txt" >"$WORK/notices"
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
grep -qxF "    apt-get source qt6-base=$qt_version" "$WORK/notices" ||
    fail "the notices do not name qt6-base $qt_version, the source Qt was built from"
[ ${#QT_OPTIONS[@]} -gt 0 ] || fail "no configure options given to check"
for option in "${QT_OPTIONS[@]}"; do
    grep -qxF "    $option" "$WORK/notices" || fail "the notices do not list Qt's option $option"
done
for heading in 'GNU LESSER GENERAL PUBLIC LICENSE' 'GCC RUNTIME LIBRARY EXCEPTION'; do
    grep -qF "$heading" "$WORK/notices" || fail "the notices lack the $heading"
done
# What the build took, bundled into Qt rather than the system's.
for part in 'Data Compression Library (zlib)' PCRE2 HarfBuzz-NG 'Freetype 2' LibPNG; do
    grep -q "^- $part" "$WORK/notices" || fail "the notices do not list $part"
done
[ ${#RUNTIME[@]} -gt 0 ] || fail "no runtime DLLs given to check"
for dll in "${RUNTIME[@]}"; do
    package=$(dpkg-query -S "$(realpath "$dll")" | cut -d: -f1)
    version=$(dpkg-query -W -f='${Version}' "$package")
    grep -qF "From Debian's package $package, version $version," "$WORK/notices" ||
        fail "the notices do not name $package $version, where $(basename "$dll") came from"
done
echo "the notices name qt6-base $qt_version, its ${#QT_OPTIONS[@]} options and the runtime's packages"

start_xvfb "$WORK" || fail "Xvfb could not be started: $(cat "$WORK/xvfb.log")"
wine "$SETUP" /S || fail "the installer ended with status $?"
users="$WINEPREFIX/drive_c/users/$(id -un)"
dir="$users/AppData/Local/Programs/Tasvorin"
shortcut="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tasvorin.lnk"
[ -f "$dir/tasvorin.exe" ] || fail "no tasvorin.exe under the user's programs"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
cmp -s "$dir/THIRD-PARTY-NOTICES.txt" "$WORK/notices" || fail "the installer put other notices"
version=${NAME#tasvorin-}
version=${version%-win64}
wine reg query "$KEY" /v DisplayVersion 2>/dev/null | grep -qF "$version" ||
    fail "no uninstall entry for version $version in $KEY"
wine reg query "$RUN_KEY" /v Tasvorin >/dev/null 2>&1 &&
    fail "the silent install made Tasvorin start with Windows, which only the user chooses"
echo "installed without administrator rights, with a shortcut and an uninstall entry"

WINEDEBUG=+loaddll wine start /unix "$shortcut" 2>"$WORK/loaddll.log"
window=$(wait_for_window '^Tasvorin v1\.0$' 30) ||
    fail "the installed program opened no window"
(cd "$dir" && find . -name '*.dll' | sed 's|^\./||') >"$WORK/installed"
while read -r dll; do
    grep -qiF "Programs\\\\Tasvorin\\\\${dll//\//\\\\}\"" "$WORK/loaddll.log" ||
        fail "the installed program did not load its $dll"
done <"$WORK/installed"
echo "started through the shortcut; it loads all $(wc -l <"$WORK/installed") installed libraries from there"
xdotool windowfocus --sync "$window"
xdotool key alt+e
wait_until_gone '^Tasvorin v1\.0$' 10 || fail "Alt+E left the window open"

# As the installer's choice or the tray menu writes it.
wine reg add "$RUN_KEY" /v Tasvorin /d "\"$(winepath -w "$dir/tasvorin.exe")\" --resident" /f >/dev/null 2>&1
wine reg query "$RUN_KEY" /v Tasvorin >/dev/null 2>&1 || fail "no Run entry could be written"
wine "$dir/uninstall.exe" /S
# The uninstaller runs on from a copy of itself; the session ends after it.
timeout 60 wineserver --wait || fail "the uninstaller did not finish"
[ ! -e "$dir" ] || fail "the uninstaller left $(cd "$dir" && find . | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
wine reg query "$KEY" >/dev/null 2>&1 && fail "the uninstaller left $KEY"
wine reg query "$RUN_KEY" /v Tasvorin >/dev/null 2>&1 && fail "the uninstaller left the Run entry"
echo "the uninstaller removed the folder, the shortcut, the uninstall entry and the Run entry"
