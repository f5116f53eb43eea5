#!/usr/bin/env bash
# The Windows gate: builds and packages as windows.sh does, then runs the
# Windows build's tests under Wine (see README) and ends with their CTest
# summary; exits non-zero on any failure. Arguments go to that ctest, e.g.
# -R 'e2e|check_windows|command_line' --repeat until-fail:3
source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"

stage "Windows tests under Wine"
WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

source "$ROOT/scripts/xvfb.sh"
# Wine opens windows even for Qt's offscreen platform, so the test programs
# get a display of their own; the tests that drive windows start theirs.
start_xvfb "$WORK" || { cat "$WORK/xvfb.log"; exit 1; }

windows_path() {
    echo "Z:${1//\//\\}"
}
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
WINEPATH="$(windows_path "$QT_WIN/bin");$(windows_path "$runtime");$(windows_path "$pthread")"
# Qt's offscreen platform on Windows reads fonts from a folder; these are
# the ones setup.sh installs. Wine drops QT_* names (see tests/CMakeLists.txt).
export WINEPATH Qt_Qpa_FontDir=Z:/usr/share/fonts/truetype/dejavu

cd "$WIN_BUILD"
ctest --output-on-failure --parallel "$(nproc)" "$@"
