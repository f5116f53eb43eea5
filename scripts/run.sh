#!/usr/bin/env bash
# Installs what is missing, builds and starts Tasvorin.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
configure_and_build "$BUILD"
exec "$BUILD/tasvorin"
