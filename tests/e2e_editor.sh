#!/usr/bin/env bash
# The program as an editor runs it: a call piped in with --edit, the code
# Copy gives read back from its standard output, and the exit status. Own
# Xvfb display, keys from xdotool.
# Usage: e2e_editor.sh [launcher] path/to/tasvorin [arguments]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_session.sh"

# start_app OPTION PRINTF_ARGS...: pipes what printf prints into
# "tasvorin OPTION" and waits for its window, which then has the focus. Sets
# APP_PID and WINDOW.
start_app() {
    local option=$1
    shift
    # printf runs as the other end of a real pipe, as an editor's filter does.
    # shellcheck disable=SC2059
    "${APP[@]}" "$option" < <(printf "$@") >"$WORK/out" 2>"$WORK/app.log" &
    APP_PID=$!
    WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20) ||
        fail "the window did not appear; program output: $(cat "$WORK/app.log")"
    xdotool windowfocus --sync "$WINDOW"
}

# finish STATUS OUTPUT: the program must end with STATUS, having written
# exactly OUTPUT (no newline added) to its standard output.
finish() {
    local expected_status=$1 expected_output=$2
    wait_for_exit "$APP_PID" 5 || fail "the program still runs"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq "$expected_status" ] ||
        fail "the program ended with status $status, expected $expected_status"
    printf '%s' "$expected_output" | cmp -s - "$WORK/out" ||
        fail "standard output held '$(cat -A "$WORK/out")', expected '$expected_output'"
    echo "status $status, output '$expected_output'"
}

# From the tab strip, six Tabs pass the command buttons and the button
# options and reach the title, whose text is then selected. The line comes
# back as it was but for the title, its line ends and all.
start_app --edit '%s' $'  x = MsgBox("Hi", vbYesNo, "T") \' ask\r\nBeep\r\n'
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 'Answer'
xdotool key alt+c
finish 0 $'  x = MsgBox("Hi", vbYesNo, "Answer") \' ask\r\nBeep\r\n'

# Leaving without Copy gives the input back, even once changed.
start_app --edit '%s' 'x = MsgBox("Hi", vbYesNo, "T")'
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab
xdotool type --delay 20 'Answer'
xdotool key alt+e
finish 1 'x = MsgBox("Hi", vbYesNo, "T")'

# So does an editor that goes away; Windows sends no such signal.
if [ "${E2E_EDITOR_CRLF:-0}" != 1 ]; then
    start_app --edit '%s' 'x = MsgBox("Hi", vbYesNo, "T")'
    kill -TERM "$APP_PID"
    finish 1 'x = MsgBox("Hi", vbYesNo, "T")'
fi

# Latin-1 bytes: a message box comes up over the window (its text is
# checked by test_editor_handoff), and the form is as it starts. Copy still
# gives the input back unchanged, and not as the form would write it.
start_app --edit 'x = MsgBox("Gr\374\337e")'
BOX=$(wait_for_window '^Tasvorin$' 20) ||
    fail "no message about the input appeared"
echo "message box shown"
xdotool windowfocus --sync "$BOX"
xdotool key Return
wait_until_gone '^Tasvorin$' 5 || fail "Return left the message box open"
xdotool windowfocus --sync "$WINDOW"
xdotool key alt+c
finish 1 $'x = MsgBox("Gr\374\337e")'

# --stdout alone reads nothing: a call piped in is not read. A form of several
# lines, Options > Result > Select Case by its access keys, ends its lines as
# the system does.
start_app --stdout '%s' 'x = MsgBox("Hi", vbYesNo, "T")'
xdotool key --delay 150 alt+o r s
xdotool key alt+c
EOL=$'\n'
if [ "${E2E_EDITOR_CRLF:-0}" = 1 ]; then EOL=$'\r\n'; fi
finish 0 "Select Case MsgBox(\" \", 64,\"Title comes here...\")${EOL}    Case vbOK${EOL}End Select"
