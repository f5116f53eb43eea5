#!/usr/bin/env bash
# A Windows program has no console to print to, so --version, --help and a
# wrong option (Qt's own are none) answer in a message box titled with the
# program's name; the main window never opens, and Enter closes the box with
# the exit status of the answer.
# Usage: command_line_box.sh [launcher] path/to/tasvorin.exe
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x_windows.sh"

APP=("$@")
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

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
start_xvfb "$WORK" || fail "Xvfb could not be started: $(cat "$WORK/xvfb.log")"

# options, exit status
CASES=(
    "--version 0"
    "--help 0"
    "--no-such-option 1"
    "-bogus 1"
    "-reverse --version 0"
)
for case in "${CASES[@]}"; do
    read -r -a words <<<"$case"
    expected=${words[-1]}
    options=("${words[@]:0:${#words[@]}-1}")
    option=${options[*]}
    "${APP[@]}" "${options[@]}" 2>"$WORK/app.log" &
    APP_PID=$!
    box=$(wait_for_window '^Tasvorin$' 20) ||
        fail "$option showed no message box; program output: $(cat "$WORK/app.log")"
    main=$(visible_windows '^Tasvorin v') || fail "the X server could not be searched"
    [ -z "$main" ] || fail "$option opened the main window"
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_for_exit "$APP_PID" 10 || fail "$option: the program still runs after Enter"
    status=0
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq "$expected" ] || fail "$option ended with status $status, expected $expected"
    echo "$option: a message box, closed by Enter, status $status"
done
