#!/usr/bin/env bash
# Reads the real program as a screen reader does: a private D-Bus session, its
# own accessibility bus from at-spi-bus-launcher, the program with
# accessibility on, on a private Xvfb display; accessible_tree.py reads the
# tree with pyatspi. Skipped only where the bus cannot be started.
# Usage: e2e_accessibility.sh path/to/tasvorin
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x_windows.sh"

APP=$1
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SKIP=77
LAUNCHER=/usr/libexec/at-spi-bus-launcher
# Debian's pyatspi is built for Debian's own interpreter.
PYTHON=/usr/bin/python3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ "${1:-}" != --in-session ]; then
    for tool in dbus-run-session dbus-send Xvfb xdotool xclip "$LAUNCHER"; do
        command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup.sh installs it"
    done
    "$PYTHON" -c 'import pyatspi' 2>/dev/null ||
        fail "python3-pyatspi is missing; scripts/setup.sh installs it"
    MARK=$(mktemp)
    status=0
    TASVORIN_SESSION_MARK=$MARK dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$APP" ||
        status=$?
    if [ ! -s "$MARK" ]; then
        rm -f "$MARK"
        echo "SKIP: dbus-run-session could not start a session bus"
        exit $SKIP
    fi
    rm -f "$MARK"
    exit $status
fi
APP=$2
echo started >"$TASVORIN_SESSION_MARK"

WORK=$(mktemp -d)
XVFB_PID=
BUS_PID=
APP_PID=
cleanup() {
    local pid
    for pid in "$APP_PID" "$BUS_PID" "$XVFB_PID"; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

start_xvfb "$WORK" || fail "Xvfb could not be started: $(cat "$WORK/xvfb.log")"

"$LAUNCHER" --launch-immediately 2>"$WORK/bus.log" &
BUS_PID=$!
bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 100); do
    bus_up && break
    kill -0 "$BUS_PID" 2>/dev/null || break
    sleep 0.1
done
if ! bus_up; then
    echo "SKIP: the accessibility bus could not be started. Its log:"
    cat "$WORK/bus.log"
    exit $SKIP
fi

# Its settings go to a folder of its own, never the user's.
XDG_CONFIG_HOME="$WORK/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$APP" 2>"$WORK/app.log" &
APP_PID=$!
WINDOW=$(wait_for_window '^Tasvorin v1\.0$' 20) ||
    fail "the window did not appear; program output: $(cat "$WORK/app.log")"
# Keys typed from outside go to the focused X window; there is no window manager.
xdotool windowfocus --sync "$WINDOW"

"$PYTHON" "$HERE/accessible_tree.py" || fail "program output: $(cat "$WORK/app.log")"
