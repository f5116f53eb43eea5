# Sourced by the end-to-end tests that drive the program on a private X
# display: the program's command line in APP (the caller's arguments), fail,
# a scratch folder WORK that goes away on exit with the program (APP_PID) and
# the server, and settings kept there, never the user's (under Wine, in the
# scratch prefix's registry). Skips with 77 only where no X server can start.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x_windows.sh"

APP=("$@")
SKIP=77

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v Xvfb >/dev/null || {
    echo "SKIP: Xvfb is not installed, so no X display can be started for the end-to-end test"
    exit $SKIP
}
for tool in xdotool xclip; do
    command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup.sh installs it"
done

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

if ! start_xvfb "$WORK"; then
    echo "SKIP: Xvfb could not be started, so the end-to-end test cannot run. Its log:"
    cat "$WORK/xvfb.log"
    exit $SKIP
fi

export XDG_CONFIG_HOME="$WORK/config"
