#!/usr/bin/env bash
# Builds a CMake preset, configuring it the first time. Further arguments go to `cmake --build`.
# CMAKE_BUILD_PARALLEL_LEVEL limits the number of jobs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

preset=${1:?usage: tools/build.sh PRESET [BUILD OPTIONS]}
shift

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" "$@"
