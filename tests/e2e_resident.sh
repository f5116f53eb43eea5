#!/usr/bin/env bash
# tasvorin --resident with Wine's Notepad in one Wine virtual desktop (Wine
# hands its hotkeys only to its own programs), driven from outside: a line
# selected in Notepad, Ctrl+Shift+M, the title typed over, then Esc or Copy.
# Ten rounds; after each, Notepad's saved file holds exactly the spliced
# line with the lines around it as they were, and the clipboard what it held
# before. A second resident ends at once and the first keeps working.
# Usage: e2e_resident.sh wine path/to/tasvorin.exe [arguments]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_session.sh"

WINE=${APP[0]}
EXE=${APP[1]}
ARGUMENTS=("${APP[@]:2}")
DESKTOP=(explorer /desktop=Resident,1280x1024)
ROUNDS=10
EARLIER='copied before, and kept'
FILE="$WORK/calls.bas"
NOTEPAD_PID=

# The lines as Notepad is to save them, with the title of line 2.
module() {
    printf 'Sub Ask()\r\n    If MsgBox("Go on?", vbYesNo, "%s") = vbYes Then Beep\r\nEnd Sub\r\n' "$1"
}

expect_clipboard() {
    local got=
    for _ in $(seq 50); do
        got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
        [ "$got" = "$1" ] && return 0
        sleep 0.1
    done
    fail "round $round: the clipboard holds '$got', expected '$1'"
}

# Saves with Ctrl+S, which reaches Notepad only if it has the focus back.
expect_saved() {
    module "$1" >"$WORK/expected"
    xdotool key ctrl+s
    for _ in $(seq 50); do
        cmp -s "$FILE" "$WORK/expected" && return 0
        sleep 0.1
    done
    fail "round $round: Notepad saved $(od -c "$FILE" | head -n 8), expected $(od -c "$WORK/expected" | head -n 8)"
}

# Line 2 selected with its line break, the hotkey, the window open on it.
open_on_line() {
    xdotool key --delay 50 ctrl+Home Down Home shift+Down
    xdotool key ctrl+shift+m
    wait_for_window '^Tasvorin v1\.0$' 20 >/dev/null ||
        fail "round $round: Ctrl+Shift+M opened no window; program output: $(cat "$WORK/app.log")"
    # From the tab strip, six Tabs reach the title, whose text is then
    # selected and typed over.
    xdotool key --delay 50 Tab Tab Tab Tab Tab Tab
    xdotool type --delay 20 "$1"
}

close_window_by() {
    xdotool key "$1"
    wait_until_gone '^Tasvorin v1\.0$' 10 || fail "round $round: $1 left the window open"
}

# How many resident programs run: Wine shows each with the command line
# as given. The launchers, and this search, start otherwise.
residents() {
    ps -eo args= | awk -v program="$EXE --resident" 'index($0, program) == 1' | wc -l
}

# The tray icon's window, which is never shown.
wait_for_tray_icon() {
    local _
    for _ in $(seq 600); do
        xdotool search --name '^QTrayIconMessageWindow$' >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

cleanup_programs() {
    if [ -n "$NOTEPAD_PID" ]; then kill "$NOTEPAD_PID" 2>/dev/null || true; fi
    wineserver -k 2>/dev/null || true
}
trap 'cleanup_programs; cleanup' EXIT

module Old >"$FILE"
"$WINE" "${DESKTOP[@]}" notepad "Z:${FILE//\//\\}" 2>"$WORK/notepad.log" &
NOTEPAD_PID=$!
notepad=$(wait_for_window '^calls\.bas - Notepad$' 60) ||
    fail "Notepad did not open; its output: $(cat "$WORK/notepad.log")"
"$WINE" "${DESKTOP[@]}" "$EXE" --resident "${ARGUMENTS[@]}" 2>"$WORK/app.log" &
APP_PID=$!
# The hotkey is taken right after the icon is shown.
wait_for_tray_icon ||
    fail "the resident program showed no tray icon; its output: $(cat "$WORK/app.log")"
printf '%s' "$EARLIER" | xclip -selection clipboard -i
xdotool windowfocus --sync "$notepad"

round=0
[ "$(residents)" -eq 1 ] || fail "$(residents) resident programs run, expected 1"
start=$SECONDS
"$WINE" "${DESKTOP[@]}" "$EXE" --resident "${ARGUMENTS[@]}" 2>"$WORK/second.log" &
second=$!
wait_for_exit "$second" 20 || fail "the second resident program's launcher still runs"
for _ in $(seq 100); do
    [ "$(residents)" -eq 1 ] && break
    sleep 0.1
done
[ "$(residents)" -eq 1 ] || fail "a second resident program still runs"
echo "a second resident ended after $((SECONDS - start)) s, Wine's start included"

title=Old
for round in $(seq "$ROUNDS"); do
    open_on_line "Left $round"
    close_window_by Escape
    expect_clipboard "$EARLIER"
    expect_saved "$title"

    title="Invoice $round"
    open_on_line "$title"
    close_window_by alt+c
    expect_clipboard "$EARLIER"
    expect_saved "$title"
    echo "round $round: Esc changed nothing; Copy put \"$title\" in line 2 alone"
done
[ "$(residents)" -eq 1 ] || fail "the resident program ended"
echo "$ROUNDS rounds in $((SECONDS - start)) s"
