#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, which need no display.
# Usage: ./test.sh [--sanitize] [CTEST OPTIONS], for example ./test.sh -R Barricade
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

tools/install_packages.sh
tools/build.sh "$preset"
ctest --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(getconf _NPROCESSORS_ONLN)}" \
    --no-tests=error --timeout 600 "$@"
