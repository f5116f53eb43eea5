#!/usr/bin/env bash
# Photographs the Windows program under Wine for docs/windows.png: the
# packaged folder from scripts/windows.sh, started in a Wine virtual desktop
# (which draws the window's frame) on a private Xvfb display, cropped to the
# window.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/x_windows.sh"
install_missing imagemagick

VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$ROOT/build-win/CMakeCache.txt" 2>/dev/null || true)
APP="$ROOT/build-win/package/tasvorin-$VERSION-win64/tasvorin.exe"
[ -n "$VERSION" ] && [ -f "$APP" ] || { echo "Run scripts/windows.sh first" >&2; exit 1; }
OUT="$ROOT/docs/windows.png"

shoot() {
    local work
    work=$(mktemp -d)
    start_xvfb "$work" || { cat "$work/xvfb.log" >&2; exit 1; }
    # FreeType, as in the tests: Wine's GDI draws a line edit's text blank on Xvfb.
    wine explorer /desktop=Tasvorin,600x520 "$APP" -platform windows:fontengine=freetype &
    local desktop
    desktop=$(wait_for_window '^Tasvorin - Wine desktop$' 30)
    # Let the first paint finish.
    sleep 4
    import -window "$desktop" "$work/desktop.png"
    # The desktop around the window is one colour, which -trim takes away.
    convert "$work/desktop.png" -trim +repage "$OUT"
    wineserver -k
    kill "$XVFB_PID"
    rm -rf "$work"
    echo "Wrote $OUT"
}
export -f shoot start_xvfb visible_windows wait_for_window
export APP OUT
unset WINEPATH
bash "$ROOT/tests/wine_prefix.sh" bash -c shoot
