#!/usr/bin/env bash
# Qt's own options work as in any Qt program: the main window opens with
# them, nothing is refused, and those Qt applies to the first window show on
# it. Own Xvfb display; under Wine for a Windows build.
# Usage: command_line_qt_options.sh [launcher] path/to/tasvorin [arguments]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_session.sh"

printf 'QPushButton { color: #800000; }\n' >"$WORK/style.qss"

# window title (a regular expression) | left edge or - | the options
CASES=(
    '^Tasvorin v1\.0$|-|-reverse'
    '^Tasvorin v1\.0$|-|--reverse'
    "^Tasvorin v1\.0\$|-|-stylesheet $WORK/style.qss"
    '^Tasvorin v1\.0$|-|-style Fusion'
    '^Spiegel$|-|-qwindowtitle Spiegel'
    '^Tasvorin v1\.0$|40|-qwindowgeometry +40+30'
)
# A display named on the command line is found with no DISPLAY set; a
# Windows program has no such option.
windows=0
for part in "${APP[@]}"; do
    [[ "$part" != *.exe ]] || windows=1
done
[ "$windows" = 1 ] || CASES+=("^Tasvorin v1\.0\$|-|-display $DISPLAY")

for case in "${CASES[@]}"; do
    IFS='|' read -r title left options <<<"$case"
    read -r -a qt_options <<<"$options"
    unset_display=()
    [[ "$options" != -display* ]] || unset_display=(-u DISPLAY -u QT_QPA_PLATFORM)
    env "${unset_display[@]}" "${APP[@]}" "${qt_options[@]}" --stdout \
        >"$WORK/out" 2>"$WORK/app.log" &
    APP_PID=$!
    window=$(wait_for_window "$title" 20) ||
        fail "$options: no window named $title; program output: $(cat "$WORK/app.log")"
    # The top is the frame's under Wine, the client's under X: only the left
    # edge is both.
    if [ "$left" != - ]; then
        at=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Position: \([0-9]*\),.*/\1/p')
        [ "$at" = "$left" ] || fail "$options: the window's left edge is at $at, expected $left"
    fi
    ! grep -qi 'option' "$WORK/app.log" || fail "$options: the program said $(cat "$WORK/app.log")"
    # Exit, by its access key: with --stdout, leaving so ends with status 1.
    xdotool windowfocus --sync "$window"
    xdotool key alt+e
    wait_for_exit "$APP_PID" 10 || fail "$options: the program still runs after Exit"
    status=0
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq 1 ] || fail "$options: the program ended with status $status, expected 1"
    echo "$options: the window opened, Exit ended it"
done
