#!/usr/bin/env bash
# On Windows, Preview shows Windows' own message box: the real program on a
# private X display under Wine, the form filled and Preview pressed from the
# keyboard, the box found from outside by its title and answered by keys.
# Usage: e2e_windows_preview.sh launcher path/to/tasvorin.exe [arguments]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_session.sh"

"${APP[@]}" 2>"$WORK/app.log" &
APP_PID=$!
WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20) ||
    fail "the window did not appear; program output: $(cat "$WORK/app.log")"
xdotool windowfocus --sync "$WINDOW"

# From the tab strip: five Tabs reach the button options, where Down picks
# Yes / No / Cancel below OK; then the title and two lines; three more Tabs
# reach the icons, where Down picks the question mark.
xdotool key --delay 50 Tab Tab Tab Tab Tab Down Tab
xdotool type --delay 20 'Native box'
xdotool key Tab
xdotool type --delay 20 'Save the changes?'
xdotool key Tab
xdotool type --delay 20 'They are lost otherwise.'
xdotool key --delay 50 Tab Tab Tab Down

# preview KEY: Alt+P shows the box; KEY answers it and must close it: the
# access key of No, Esc for Cancel, Enter for the default Yes.
preview() {
    local box
    xdotool key alt+p
    box=$(wait_for_window '^Native box$' 20) || fail "Preview showed no box titled 'Native box'"
    xdotool windowfocus --sync "$box" key "$1"
    wait_until_gone '^Native box$' 10 || fail "$1 left the box open"
    echo "$1 answered the box"
    xdotool windowfocus --sync "$WINDOW"
}

preview n
preview Escape
preview Return

xdotool key alt+e
wait_for_exit "$APP_PID" 5 || fail "the program still runs after Alt+E"
status=0
wait "$APP_PID" || status=$?
APP_PID=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
