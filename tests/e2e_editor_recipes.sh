#!/usr/bin/env bash
# README's recipes in the editors themselves: Vim's and Neovim's filter on
# lines selected with V, Emacs's C-u M-| on the region, the program found on
# PATH and shown on its own Xvfb display. Whether its window is left without
# Copy or Copy hands a change over, the file saved afterwards is checked byte
# for byte.
# Usage: e2e_editor_recipes.sh path/to/tasvorin
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_session.sh"

for tool in vim nvim emacs; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup.sh installs it"
done
# Debian's own Python, which has Debian's python3-xlib.
PYTHON=/usr/bin/python3
"$PYTHON" -c 'import Xlib' 2>/dev/null || fail "python3-xlib is missing; scripts/setup.sh installs it"

mkdir "$WORK/bin"
ln -s "$(realpath "${APP[0]}")" "$WORK/bin/tasvorin"
export PATH="$WORK/bin:$PATH"

readonly COMMAND='tasvorin --edit 2>/dev/null'
# Lines 2 and 3 are the ones selected.
readonly ORIGINAL='Sub Ask()
    '"'"' ask first
    If MsgBox("Quit without saving?", vbYesNo, "Editor") = vbNo Then Exit Sub: Beep
End Sub
'
readonly RETITLED=${ORIGINAL/\"Editor\"/\"New\"}

# recipe EDITOR FILE: the editor runs the recipe on FILE, then saves it and
# ends, in the background; sets APP_PID and, once it shows, WINDOW.
recipe() {
    local editor=$1 file=$2
    case $editor in
    vim | nvim)
        local options=(-N)
        [ "$editor" = nvim ] && options=(--headless)
        "$editor" "${options[@]}" -u NONE -i NONE -Es -c 'exe "normal! 2GVj\<Esc>"' \
            -c "'<,'>!$COMMAND" -c 'wq' "$file" </dev/null >"$WORK/editor.log" 2>&1 &
        ;;
    emacs)
        # What C-u M-| does with the region.
        emacs --batch -Q "$file" --eval "(progn (goto-char (point-min)) (forward-line 1)
            (set-mark (point)) (forward-line 2)
            (shell-command-on-region (region-beginning) (region-end) \"$COMMAND\"
                                     '(4) '(4) nil t)
            (save-buffer))" >"$WORK/editor.log" 2>&1 &
        ;;
    esac
    APP_PID=$!
    WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20) ||
        fail "$editor showed no window; its output: $(cat "$WORK/editor.log")"
}

# end_window HOW: as a user leaves, or the editor's end sends, or Copy with a
# new title.
end_window() {
    case $1 in
    SIGTERM) kill -TERM "$(xdotool getwindowpid "$WINDOW")" ;;
    close-box)
        # What a window manager's close box sends.
        "$PYTHON" - "$WINDOW" <<'PY'
import sys
from Xlib import X, display, protocol
shown = display.Display()
window = shown.create_resource_object("window", int(sys.argv[1]))
message = protocol.event.ClientMessage(
    window=window, client_type=shown.intern_atom("WM_PROTOCOLS"),
    data=(32, [shown.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
shown.flush()
PY
        ;;
    Exit) xdotool windowfocus --sync "$WINDOW" key alt+e ;;
    Copy)
        # Six Tabs from the tab strip reach the title, its text selected.
        xdotool windowfocus --sync "$WINDOW"
        xdotool key --delay 50 Tab Tab Tab Tab Tab Tab
        xdotool type --delay 20 'New'
        xdotool key alt+c
        ;;
    esac
}

# check EDITOR LINE_ENDS HOW EXPECTED: the recipe on ORIGINAL with LINE_ENDS
# (unix or dos), the window ended HOW; the file must then hold EXPECTED with
# those line ends.
check() {
    local editor=$1 ends=$2 how=$3 expected=$4
    local file="$WORK/ask-$editor-$ends-$how.bas"
    local convert=(cat)
    [ "$ends" = dos ] && convert=(sed 's/$/\r/')
    printf '%s' "$ORIGINAL" | "${convert[@]}" >"$file"
    printf '%s' "$expected" | "${convert[@]}" >"$WORK/expected"
    recipe "$editor" "$file"
    end_window "$how"
    wait_for_exit "$APP_PID" 20 || fail "$editor still runs after $how"
    wait "$APP_PID" || fail "$editor failed: $(cat "$WORK/editor.log")"
    APP_PID=
    cmp -s "$WORK/expected" "$file" ||
        fail "$editor, $ends lines, $how: the file holds $(od -c "$file")"
    echo "$editor, $ends lines, $how: as expected"
}

check vim unix SIGTERM "$ORIGINAL"
check vim dos close-box "$ORIGINAL"
check vim unix Exit "$ORIGINAL"
check vim dos Copy "$RETITLED"
check nvim dos SIGTERM "$ORIGINAL"
check nvim unix Copy "$RETITLED"
check emacs unix close-box "$ORIGINAL"
check emacs dos Copy "$RETITLED"
