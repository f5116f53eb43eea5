#!/usr/bin/env bash
# Builds Tasvorin if needed and, on a private Xvfb display, selects three
# lines of a procedure in Kate, starts `tasvorin --selection` below it,
# changes the title and shows the code pane with what Copy would give; writes
# a picture of both to docs/selection.png.
# Usage: scripts/screenshot_selection.sh [build-dir]   (default: build/)
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/x_windows.sh"
install_missing imagemagick kate
BUILD=${1:-$BUILD}
cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target tasvorin

OUT="$ROOT/docs/selection.png"
WORK=$(mktemp -d)
XVFB_PID=
PIDS=()
cleanup() {
    local pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

start_xvfb "$WORK" || { cat "$WORK/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

# Neither the user's settings nor their Kate session.
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_CACHE_HOME="$WORK/cache"
IN_LANGUAGE=(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8)
cat >"$WORK/frmMain.frm" <<'VB'
Private Sub cmdClose_Click()
    ' The changes go for good
    If MsgBox("Quit without saving?", _
              vbYesNo + vbQuestion, "Editor") = vbNo Then Exit Sub
    Unload Me
End Sub
VB

"${IN_LANGUAGE[@]}" kate -n "$WORK/frmMain.frm" >"$WORK/kate.log" 2>&1 &
PIDS+=($!)
EDITOR_WINDOW=$(wait_for_window 'frmMain\.frm' 30)
xdotool windowsize --sync "$EDITOR_WINDOW" 760 300 windowmove --sync "$EDITOR_WINDOW" 0 0
# Kate's first paint and its session take a while.
sleep 3
xdotool windowfocus --sync "$EDITOR_WINDOW"
# Lines 2 to 4, from the start of the comment to the end of the If.
xdotool key --delay 50 ctrl+Home Down Home shift+Down shift+Down shift+End
sleep 0.5

"${IN_LANGUAGE[@]}" "$BUILD/tasvorin" --selection 2>"$WORK/app.log" &
PIDS+=($!)
WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20)
xdotool windowmove --sync "$WINDOW" 240 200
xdotool windowfocus --sync "$WINDOW"
# The code pane, then from the tab strip six Tabs reach the title.
xdotool key --delay 50 F4 Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 'Leave'
sleep 1

# Each window on a plain background, where Xvfb's root is black.
import -window "$EDITOR_WINDOW" "$WORK/editor.png"
import -window "$WINDOW" "$WORK/window.png"
read -r x y width height < <(xdotool getwindowgeometry --shell "$WINDOW" |
    sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=//p' | paste -sd' ')
mkdir -p "$(dirname "$OUT")"
convert -size "$((x + width > 760 ? x + width : 760))x$((y + height))" xc:'#d8d8d8' \
    "$WORK/editor.png" -geometry +0+0 -composite \
    "$WORK/window.png" -geometry "+$x+$y" -composite "$OUT"
echo "Wrote $OUT"
