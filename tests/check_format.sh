#!/usr/bin/env bash
# Every C++ file of the project against the project's .clang-format; prints
# the differences and fails on any.
set -euo pipefail
root=$1
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print)
fi
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ files found under $root" >&2; exit 1; }
existing=()
for f in "${files[@]}"; do
    [ -f "$f" ] && existing+=("$f")
done
clang-format --style=file --dry-run -Werror "${existing[@]}"
echo "${#existing[@]} files formatted as .clang-format says"
