# Sourced: finds windows on the X display with xdotool. A window that comes
# or goes while xdotool walks the tree ends the search with an X error
# (BadWindow) and no answer, so such a search is asked again.

# visible_windows REGEX: the visible windows whose name matches, one a line
# (none is no error). Fails only when every try hit an X error.
visible_windows() {
    local errors found _
    errors=$(mktemp)
    for _ in $(seq 20); do
        found=$(xdotool search --onlyvisible --name "$1" 2>"$errors") || true
        if [ ! -s "$errors" ]; then
            rm -f "$errors"
            [ -z "$found" ] || printf '%s\n' "$found"
            return 0
        fi
        sleep 0.05
    done
    cat "$errors" >&2
    rm -f "$errors"
    return 1
}

# wait_for_window REGEX SECONDS: prints the first visible window whose name
# matches once there is one; fails when none shows within SECONDS.
wait_for_window() {
    local end=$((SECONDS + $2)) found
    while [ "$SECONDS" -le "$end" ]; do
        found=$(visible_windows "$1") || true
        if [ -n "$found" ]; then
            head -n1 <<<"$found"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# wait_until_gone REGEX SECONDS: fails when a matching window is still
# visible after SECONDS.
wait_until_gone() {
    local end=$((SECONDS + $2)) found
    while [ "$SECONDS" -le "$end" ]; do
        if found=$(visible_windows "$1") && [ -z "$found" ]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# wait_for_exit PID SECONDS: fails when the process still runs after SECONDS.
wait_for_exit() {
    local end=$((SECONDS + $2))
    while [ "$SECONDS" -le "$end" ]; do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    ! kill -0 "$1" 2>/dev/null
}
