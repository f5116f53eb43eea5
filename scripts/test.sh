#!/usr/bin/env bash
# Installs what is missing, then runs every test twice: built with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, then the
# optimised Release build in build/, whose CTest summary ends the output. Exits
# non-zero at the first stage that fails.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

stage() {
    printf '\n==== %s ====\n\n' "$*"
}

stage "Sanitizer build (ASan + UBSan): build-asan/"
configure_and_build "$ROOT/build-asan" -DTASVORIN_SANITIZE=ON -DTASVORIN_BUILD_BENCHMARKS=OFF
stage "Sanitizer tests"
LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$ROOT/build-asan" --output-on-failure --parallel "$(nproc)"

# Some of GCC's warnings come only from its optimiser; here they stop the run.
stage "Release build: build/"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
stage "Tests"
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)"
