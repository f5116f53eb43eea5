#!/usr/bin/env bash
# A program's system language is fixed when it starts, so a test of what
# each language shows runs its program once per language; every run is
# made, and the languages that failed are named at the end.
# Usage: in_each_language.sh path/to/test-program LANG...
set -uo pipefail
program=$1
shift
failed=()
for lang in "$@"; do
    echo "=== LANG=$lang"
    LANG=$lang "$program" || failed+=("$lang")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "FAIL: ${failed[*]}" >&2
    exit 1
fi
