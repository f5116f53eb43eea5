#!/usr/bin/env bash
# Builds Tasvorin if needed, starts it on a private Xvfb display and writes a
# picture of its window to docs/screenshot.png, one of its More Dialog
# Options dialog to docs/more-options.png and one of the window with its code
# pane to docs/code-pane.png, all from the default settings; then the German
# main window to docs/screenshot-de.png.
# Usage: scripts/screenshot.sh [build-dir]   (default: build/)
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/x_windows.sh"
install_missing imagemagick
BUILD=${1:-$BUILD}
cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target tasvorin

OUT="$ROOT/docs/screenshot.png"
OUT_MORE="$ROOT/docs/more-options.png"
OUT_PANE="$ROOT/docs/code-pane.png"
OUT_DE="$ROOT/docs/screenshot-de.png"
WORK=$(mktemp -d)
XVFB_PID=
APP_PID=
cleanup() {
    if [ -n "$APP_PID" ]; then kill "$APP_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

start_xvfb "$WORK" || { cat "$WORK/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

export XDG_CONFIG_HOME="$WORK/config"
# The English pictures in English, whatever the shell's language.
IN_LANGUAGE=(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE)
"${IN_LANGUAGE[@]}" LANG=C.UTF-8 "$BUILD/tasvorin" 2>"$WORK/app.log" &
APP_PID=$!
WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20)
# Let the first paint finish.
sleep 1
mkdir -p "$(dirname "$OUT")"
import -window "$WINDOW" "$OUT"
echo "Wrote $OUT"

xdotool windowfocus --sync "$WINDOW"
xdotool key ctrl+m
DIALOG=$(wait_for_window '^More Dialog Options$' 20)
sleep 1
import -window "$DIALOG" "$OUT_MORE"
echo "Wrote $OUT_MORE"

# The code pane, with a Yes / No / Cancel question written as Select Case
# with named constants.
xdotool key Escape
sleep 0.5
xdotool windowfocus --sync "$WINDOW"
xdotool key --delay 50 F4 Tab Tab Tab Tab Tab Down Tab
xdotool type --delay 10 'Save changes'
xdotool key Tab
xdotool type --delay 10 'Save the changes to "Report"?'
xdotool key --delay 150 alt+o n alt+o r s
sleep 1
import -window "$WINDOW" "$OUT_PANE"
echo "Wrote $OUT_PANE"

kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
rm -rf "$XDG_CONFIG_HOME"
# The window goes when the server has noticed the client is gone.
for _ in $(seq 100); do
    [ -z "$(visible_windows '^Tasvorin v1\.0$')" ] && break
    sleep 0.1
done
"${IN_LANGUAGE[@]}" LANG=de_DE.UTF-8 "$BUILD/tasvorin" 2>"$WORK/app.log" &
APP_PID=$!
WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20)
sleep 1
import -window "$WINDOW" "$OUT_DE"
echo "Wrote $OUT_DE"
