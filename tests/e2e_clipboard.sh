#!/usr/bin/env bash
# Drives the real program on a private X display: keys from outside, the
# clipboard read back by another process, a code style chosen through the
# Options menu and found again by the next run; Alt+E must end each run.
# Usage: e2e_clipboard.sh [launcher] path/to/tasvorin [arguments]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_session.sh"

start_app() {
    "${APP[@]}" 2>"$WORK/app.log" &
    APP_PID=$!
    WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20) ||
        fail "the window did not appear; program output: $(cat "$WORK/app.log")"
    xdotool windowfocus --sync "$WINDOW"
}

expect_clipboard() {
    local expected=$1 got=
    for _ in $(seq 50); do
        got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" = "$expected" ] && break
        sleep 0.1
    done
    [ "$got" = "$expected" ] || fail "clipboard holds '$got', expected '$expected'"
    echo "clipboard: $got"
}

end_app() {
    xdotool key alt+e
    wait_for_exit "$APP_PID" 5 || fail "the program still runs after Alt+E"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    echo "Alt+E ended the program"
}

start_app
# From the tab strip: five Tabs reach the button options, Right picks
# "OK / Cancel", then the title and the first line, each typed over.
xdotool key --delay 50 Tab Tab Tab Tab Tab Right Tab
xdotool type --delay 20 'Greeting'
xdotool key Tab
xdotool type --delay 20 'Say "hi" <i>'
xdotool key alt+c
expect_clipboard 'Message = MsgBox("Say ""hi"" <i>", 65,"Greeting")'

# Options > Named Constants, then Options > Result > Select Case, by their
# access keys.
xdotool key --delay 150 alt+o n
xdotool key --delay 150 alt+o r s
xdotool key alt+c
expect_clipboard 'Select Case MsgBox("Say ""hi"" <i>", vbOKCancel + vbInformation,"Greeting")
    Case vbOK
    Case vbCancel
End Select'
end_app

# Windows keeps a copied text after its program ends; X hands it on only
# where a clipboard manager runs.
if [ "${E2E_CLIPBOARD_OUTLIVES_PROGRAM:-0}" = 1 ]; then
    expect_clipboard 'Select Case MsgBox("Say ""hi"" <i>", vbOKCancel + vbInformation,"Greeting")
    Case vbOK
    Case vbCancel
End Select'
    echo "the line stayed on the clipboard after the program ended"
fi

# The next run writes the same style; what the dialog was is not kept.
start_app
xdotool key alt+c
expect_clipboard 'Select Case MsgBox(" ", vbOKOnly + vbInformation,"Title comes here...")
    Case vbOK
End Select'
end_app
