#!/usr/bin/env bash
# The portable program under Wine: a copy of the program folder holding a
# tasvorin.ini keeps the preferences chosen in it there, and leaves the
# registry untouched; a copy without one keeps them in the registry.
# Usage: e2e_portable.sh launcher path/to/program-folder [arguments]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_session.sh"

LAUNCHER=${APP[0]}
FOLDER=${APP[1]}
ARGUMENTS=("${APP[@]:2}")
KEY='HKCU\Software\Tasvorin'

# choose_named_constants FOLDER: runs the copy in FOLDER, checks Options >
# Named Constants by its access keys and ends it with Alt+E.
choose_named_constants() {
    "$LAUNCHER" "$1/tasvorin.exe" "${ARGUMENTS[@]}" 2>"$WORK/app.log" &
    APP_PID=$!
    local window
    window=$(wait_for_window '^Tasvorin v1\.0$' 20) ||
        fail "the window did not appear; program output: $(cat "$WORK/app.log")"
    xdotool windowfocus --sync "$window"
    xdotool key --delay 150 alt+o n
    xdotool key alt+e
    wait_for_exit "$APP_PID" 10 || fail "the program still runs after Alt+E"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

cp -r "$FOLDER" "$WORK/portable"
: >"$WORK/portable/tasvorin.ini"
choose_named_constants "$WORK/portable"
tr -d '\r' <"$WORK/portable/tasvorin.ini" | grep -qx 'namedConstants=true' ||
    fail "tasvorin.ini holds no choice: '$(cat "$WORK/portable/tasvorin.ini")'"
if "$LAUNCHER" reg query "$KEY" >/dev/null 2>&1; then
    fail "the portable copy wrote to the registry: $("$LAUNCHER" reg query "$KEY" /s)"
fi
echo "with tasvorin.ini: the choice is in the file, the registry untouched"

cp -r "$FOLDER" "$WORK/installed"
choose_named_constants "$WORK/installed"
"$LAUNCHER" reg query "$KEY\\Tasvorin\\code" /v namedConstants 2>/dev/null | grep -qi true ||
    fail "without tasvorin.ini the choice is not in the registry"
[ ! -e "$WORK/installed/tasvorin.ini" ] || fail "a copy without tasvorin.ini made one"
echo "without it: the choice is in the registry"
