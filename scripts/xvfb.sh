# Sourced: start_xvfb DIR starts a private Xvfb server, logging to DIR/xvfb.log,
# and points DISPLAY and Qt at it. Sets XVFB_PID; returns 1 when no server came up.
start_xvfb() {
    local dir=$1
    # -displayfd picks a free display number and writes it once the server is up.
    # -noreset: a server that resets when its last client leaves can refuse
    # the next one meanwhile, and the tests start one program after another.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
    XVFB_PID=$!
    local _
    for _ in $(seq 100); do
        [ -s "$dir/display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$dir/display" ] || return 1
    export DISPLAY=":$(head -n1 "$dir/display")"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}
