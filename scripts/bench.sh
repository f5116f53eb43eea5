#!/usr/bin/env bash
# Installs what is missing, builds, and runs every benchmark on its own Xvfb
# display (the real xcb platform, as on a desktop). Each benchmark prints
# Google Benchmark's table and a closing ratio line; the ratios are repeated at
# the end. Name benchmarks to run only those: scripts/bench.sh bench_startup
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$ROOT/scripts/xvfb.sh"
configure_and_build "$BUILD"

benchmarks=("$@")
if [ ${#benchmarks[@]} -eq 0 ]; then
    for program in "$BUILD"/bench/bench_*; do
        name=$(basename "$program")
        # The bare and the hand-built windows are baselines, not benchmarks.
        [ -f "$program" ] && [ -x "$program" ] &&
            [ "$name" != bench_bare_window ] && [ "$name" != bench_hand_built_window ] &&
            benchmarks+=("$name")
    done
fi

scratch=$(mktemp -d)
XVFB_PID=
trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$scratch"' EXIT
start_xvfb "$scratch" || { cat "$scratch/xvfb.log" >&2; exit 1; }
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"
# The benchmarks start from the default settings, never the user's.
export XDG_CONFIG_HOME="$scratch/config"

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | xargs), $(nproc) CPUs;" \
    "Xvfb display $DISPLAY"
for name in "${benchmarks[@]}"; do
    printf '\n==== %s ====\n\n' "$name"
    "$BUILD/bench/$name" | tee -a "$scratch/all.txt"
done
printf '\n==== Ratios ====\n\n'
grep -E ': ratio |ratio: ' "$scratch/all.txt"
