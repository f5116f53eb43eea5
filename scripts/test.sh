#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
configure_and_build "$BUILD"
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)"
