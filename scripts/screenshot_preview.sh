#!/usr/bin/env bash
# Builds Tasvorin if needed, starts it on a private Xvfb display in a language,
# describes a Yes / No / Cancel box with the question icon from the keyboard,
# previews it and writes a picture of the preview to docs/preview-LANG.png.
# Usage: scripts/screenshot_preview.sh [locale] [build-dir]   (default: de_DE.UTF-8, build/)
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/x_windows.sh"
install_missing imagemagick
LOCALE=${1:-de_DE.UTF-8}
BUILD=${2:-$BUILD}
cmake -S "$ROOT" -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target tasvorin

OUT="$ROOT/docs/preview-${LOCALE%%_*}.png"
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

env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$LOCALE" "$BUILD/tasvorin" 2>"$WORK/app.log" &
APP_PID=$!
WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20)
xdotool windowfocus --sync "$WINDOW"
sleep 1
keys() { xdotool key --delay 50 "$@"; }
# From the tab strip: past the four buttons into the button options, down to
# Yes / No / Cancel; then the title and a line; then down to the question icon.
keys Tab Tab Tab Tab Tab Down Tab
xdotool type --delay 20 'Tasvorin'
keys Tab
xdotool type --delay 20 'Save the changes?'
keys Tab Tab Tab Tab Down Return
PREVIEW=$(wait_for_window '^Tasvorin$' 20)
# Let the first paint finish.
sleep 1
mkdir -p "$(dirname "$OUT")"
import -window "$PREVIEW" "$OUT"
echo "Wrote $OUT"
