#!/usr/bin/env bash
# Drives the real program on a private X display: a hand-written line is put
# on the real clipboard by another process, read into the window with
# Ctrl+Shift+V, copied with Alt+C and read back; a line the reader refuses,
# and a picture, show a message and leave the form as it was; a line with
# code in its texts and a style the form cannot take apart copies back as
# it was.
# Usage: e2e_read_code.sh [launcher] path/to/tasvorin [arguments]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_session.sh"

"${APP[@]}" 2>"$WORK/app.log" &
APP_PID=$!
WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20) ||
    fail "the window did not appear; program output: $(cat "$WORK/app.log")"
xdotool windowfocus --sync "$WINDOW"

# Waits until the clipboard holds $1.
expect_clipboard() {
    local got=
    for _ in $(seq 50); do
        got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" = "$1" ] && break
        sleep 0.1
    done
    [ "$got" = "$1" ] || fail "clipboard holds '$got', expected '$1'"
    echo "clipboard: $got"
}

# xclip serves the text from the background until another owner takes the
# clipboard; it may take it only after it has gone there.
put_on_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -i
    expect_clipboard "$1" >/dev/null
}

# Copies from the window and waits for the copy: a button's access key
# clicks it only after its pressed look has shown.
copy_expecting() {
    put_on_clipboard 'not copied yet'
    xdotool key alt+c
    expect_clipboard "$1"
}

# The message titled Tasvorin; Return closes it.
close_message() {
    local message
    message=$(wait_for_window '^Tasvorin$' 20) ||
        fail "no message said $1"
    xdotool windowfocus --sync "$message" key Return
    # Under Wine the window takes keys again only once the message has gone.
    wait_until_gone '^Tasvorin$' 10 || fail "Return left the message open"
    xdotool windowfocus --sync "$WINDOW"
}

# Nothing shows that a read is done, and the clipboard must not change
# before; the read happens as its key is handled, so a dialog asked for by
# the next key shows after it.
wait_for_read() {
    local dialog
    xdotool key ctrl+m
    dialog=$(wait_for_window '^More Dialog Options$' 20) ||
        fail "Ctrl+M opened no More Dialog Options dialog"
    xdotool windowfocus --sync "$dialog" key Escape
    wait_until_gone '^More Dialog Options$' 10 || fail "Escape left the dialog open"
    xdotool windowfocus --sync "$WINDOW"
}

# Unchanged, what was read comes back as it was, to be pasted over itself.
asked=$(cat <<'VB'
If MSGBOX("Delete " & vbCrLf & "the file?", vbYesNo + vbQuestion, _
    "Files") = vbYes Then ' ask first
intAnswer = MsgBox("later")
VB
)
put_on_clipboard "$asked"
xdotool key ctrl+shift+v
wait_for_read
copy_expecting "$asked"

# Clear All starts a new line; what Copy wrote reads back to the same form.
xdotool key alt+a
copy_expecting 'Message = MsgBox(" ", 64,"")'
copied='Message = MsgBox("Delete "+Chr$(13)+Chr$(10)+"the file?", 36,"Files")'
put_on_clipboard "$copied"
xdotool key ctrl+shift+v
wait_for_read
copy_expecting "$copied"

# A refusal shows its message; the form stays as it was.
put_on_clipboard 'MsgBox "Hello", 1.5'
xdotool key ctrl+shift+v
close_message "why the line was refused"
copy_expecting "$copied"

# A picture on the clipboard is no text: a message says so (its words are
# test_read_code's), and the form stays as it was.
xclip -selection clipboard -t image/png -i "$(dirname "${BASH_SOURCE[0]}")/../docs/screenshot.png"
for _ in $(seq 50); do
    timeout 5 xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx image/png && break
    sleep 0.1
done
xdotool key ctrl+shift+v
close_message "that the clipboard holds no text"
copy_expecting "$copied"

coded='x = MsgBox("Hello " & sName, IIf(bAsk, vbYesNo, vbOKOnly), "T")'
put_on_clipboard "$coded"
xdotool key ctrl+shift+v
wait_for_read
copy_expecting "$coded"

xdotool key alt+e
wait_for_exit "$APP_PID" 5 || fail "the program still runs after Alt+E"
status=0
wait "$APP_PID" || status=$?
APP_PID=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "Alt+E ended the program"
