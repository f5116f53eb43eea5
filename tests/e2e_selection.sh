#!/usr/bin/env bash
# The program started on what another program selected, on a private X
# display: a primary selection and other text on the clipboard, both set by
# xclip; the title changed from the keyboard and Alt+C, then the clipboard
# read back byte for byte by another process. Leaving without Copy leaves
# the clipboard as it was.
# Usage: e2e_selection.sh path/to/tasvorin [arguments]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_session.sh"

EARLIER='what the user copied earlier'

# select FILE: FILE's bytes become the primary selection, and the clipboard
# holds other text; xclip serves each from the background until another
# owner takes it.
select_text() {
    xclip -selection primary -i "$1"
    printf '%s' "$EARLIER" | xclip -selection clipboard -i
    for _ in $(seq 50); do
        timeout 5 xclip -o -selection primary 2>/dev/null | cmp -s - "$1" &&
            [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$EARLIER" ] &&
            return 0
        sleep 0.1
    done
    fail "xclip did not take the selection and the clipboard"
}

start_app() {
    "${APP[@]}" --selection 2>"$WORK/app.log" &
    APP_PID=$!
    WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20) ||
        fail "the window did not appear; program output: $(cat "$WORK/app.log")"
    xdotool windowfocus --sync "$WINDOW"
}

# From the tab strip, six Tabs pass the command buttons and the button
# options and reach the title, whose text is then selected.
type_title() {
    xdotool key --delay 50 Tab Tab Tab Tab Tab Tab
    xdotool type --delay 20 "$1"
}

# expect_clipboard FILE: the clipboard holds FILE's bytes, soon.
expect_clipboard() {
    for _ in $(seq 50); do
        timeout 5 xclip -o -selection clipboard >"$WORK/clipboard" 2>/dev/null || true
        cmp -s "$WORK/clipboard" "$1" && return 0
        sleep 0.1
    done
    fail "the clipboard holds '$(cat -A "$WORK/clipboard")', expected '$(cat -A "$1")'"
}

# finish STATUS: the program has ended with STATUS.
finish() {
    wait_for_exit "$APP_PID" 5 || fail "the program still runs"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq "$1" ] || fail "the program ended with status $status, expected $1"
}

printf 'Sub Ask()\r\n    \x27 ask before leaving\r\n    If MsgBox("Quit without saving?", vbYesNo + vbQuestion, "Editor") = vbNo Then Exit Sub \x27 ask\r\n    Unload Me\r\nEnd Sub\r\n' >"$WORK/selected"
printf 'Sub Ask()\r\n    \x27 ask before leaving\r\n    If MsgBox("Quit without saving?", vbYesNo + vbQuestion, "Answer") = vbNo Then Exit Sub \x27 ask\r\n    Unload Me\r\nEnd Sub\r\n' >"$WORK/spliced"
printf '%s' "$EARLIER" >"$WORK/earlier"

# Copy: the window goes, and the spliced selection waits on the clipboard
# until another program takes it, which ends the program.
select_text "$WORK/selected"
start_app
type_title 'Answer'
xdotool key alt+c
wait_until_gone '^Tasvorin v1\.0$' 10 || fail "Copy left the window open"
expect_clipboard "$WORK/spliced"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before another took the clipboard"
echo "Copy left the spliced selection on the clipboard"
printf 'next' | xclip -selection clipboard -i
finish 0
echo "the program ended once another program took the clipboard"

# Leaving without Copy: the clipboard holds what it held.
select_text "$WORK/selected"
start_app
type_title 'Answer'
xdotool key alt+e
finish 1
expect_clipboard "$WORK/earlier"
echo "Exit left the clipboard as it was"

# Latin-1 bytes are refused with a message (its words are
# test_selection_handoff's); Copy then makes the form's new line, and
# nothing of the selection.
printf 'x = MsgBox("Gr\374\337e", vbYesNo, "T")' >"$WORK/latin1"
printf 'Message = MsgBox(" ", 64,"Answer")' >"$WORK/new_line"
select_text "$WORK/latin1"
start_app
BOX=$(wait_for_window '^Tasvorin$' 20) || fail "no message about the selection appeared"
xdotool windowfocus --sync "$BOX" key Return
wait_until_gone '^Tasvorin$' 5 || fail "Return left the message box open"
xdotool windowfocus --sync "$WINDOW"
type_title 'Answer'
xdotool key alt+c
expect_clipboard "$WORK/new_line"
echo "a refused selection was left alone"
printf 'next' | xclip -selection clipboard -i
finish 0
