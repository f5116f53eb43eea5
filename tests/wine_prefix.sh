#!/usr/bin/env bash
# Runs a command with Wine set to a scratch prefix of its own, so the Windows
# programs it starts get a fresh Wine session on whatever display the command
# starts (their desktop and clipboard live there), then ends that session and
# removes the prefix.
# Usage: wine_prefix.sh command [arguments]
set -euo pipefail

WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

DISPLAY='' wineboot --init >/dev/null 2>&1
wineserver --wait
status=0
"$@" || status=$?
exit $status
