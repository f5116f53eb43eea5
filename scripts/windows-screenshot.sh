#!/usr/bin/env bash
# Photographs the Windows program under Wine for docs/windows.png, and its
# previews over it for docs/windows-preview.png (Windows' own message box)
# and docs/windows-inputbox.png, and tasvorin --resident open on a line of
# Notepad for docs/windows-resident.png: the packaged folder from scripts/windows.sh,
# started in a Wine virtual desktop (which draws the windows' frames) on a
# private Xvfb display, cropped to the windows.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/x_windows.sh"
install_missing imagemagick

VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$ROOT/build-win/CMakeCache.txt" 2>/dev/null || true)
APP="$ROOT/build-win/package/tasvorin-$VERSION-win64/tasvorin.exe"
[ -n "$VERSION" ] && [ -f "$APP" ] || { echo "Run scripts/windows.sh first" >&2; exit 1; }
DOCS="$ROOT/docs"

# grab NAME: the desktop, cropped to what is on it, as docs/NAME.
grab() {
    # Let the last paint finish.
    sleep 4
    import -window "$desktop" "$work/desktop.png"
    # The desktop around the windows is one colour, which -trim takes away.
    convert "$work/desktop.png" -trim +repage "$DOCS/$1"
    echo "Wrote $DOCS/$1"
}

# start: the program in a fresh virtual desktop, its tab strip focused.
start() {
    # FreeType, as in the tests: Wine's GDI draws a line edit's text blank on Xvfb.
    wine explorer /desktop=Tasvorin,640x560 "$APP" -platform windows:fontengine=freetype &
    desktop=$(wait_for_window '^Tasvorin - Wine desktop$' 30)
    sleep 2
}

# The resident program's window over the line it was opened on in Notepad,
# cropped to the two windows.
shoot_resident() {
    local dir file notepad
    dir=$(mktemp -d)
    file="$dir/Invoice.bas"
    printf 'Sub SaveInvoice()\r\n    If MsgBox("Save the invoice?", vbYesNo + vbQuestion, "Invoice") = vbNo Then Exit Sub\r\n    Save\r\nEnd Sub\r\n' >"$file"
    wine explorer /desktop=Resident,1100x720 notepad "Z:${file//\//\\}" &
    notepad=$(wait_for_window '^Invoice\.bas - Notepad$' 30)
    wine explorer /desktop=Resident,1100x720 "$APP" --resident -platform windows:fontengine=freetype &
    sleep 4
    xdotool windowfocus --sync "$notepad"
    xdotool key --delay 50 ctrl+Home Down Home shift+Down ctrl+shift+m
    wait_for_window '^Tasvorin v1\.0$' 30 >/dev/null
    sleep 3
    desktop=$(wait_for_window '^Resident - Wine desktop$' 5)
    import -window "$desktop" "$work/desktop.png"
    # Without the taskbar at the bottom, the one colour around the windows
    # is what -trim takes away.
    convert "$work/desktop.png" -gravity South -chop 0x40 -trim +repage "$DOCS/windows-resident.png"
    echo "Wrote $DOCS/windows-resident.png"
    wineserver -k
    rm -rf "$dir"
}

shoot() {
    work=$(mktemp -d)
    start_xvfb "$work" || { cat "$work/xvfb.log" >&2; exit 1; }
    start
    grab windows.png

    # Yes / No / Cancel below OK, the title and two lines, the question mark
    # below the default icon; then Preview.
    xdotool key --delay 50 Tab Tab Tab Tab Tab Down Tab
    xdotool type --delay 20 'Save changes'
    xdotool key Tab
    xdotool type --delay 20 'Do you want to save the changes to Invoice 42?'
    xdotool key Tab
    xdotool type --delay 20 'They are lost if you do not.'
    xdotool key --delay 50 Tab Tab Tab Down alt+p
    grab windows-preview.png
    xdotool key Escape alt+e
    wineserver --wait

    # The Input Box tab, the title and a prompt long enough to wrap.
    start
    xdotool key --delay 50 Right Tab Tab Tab Tab Tab
    xdotool type --delay 20 'Customer'
    xdotool key Tab
    xdotool type --delay 20 'Enter the customer name as it is to appear on the invoice, last name first:'
    xdotool key alt+p
    grab windows-inputbox.png
    wineserver -k
    wineserver --wait
    shoot_resident
    kill "$XVFB_PID"
    rm -rf "$work"
}
export -f shoot shoot_resident grab start start_xvfb visible_windows wait_for_window
export APP DOCS
unset WINEPATH
bash "$ROOT/tests/wine_prefix.sh" bash -c shoot
