#!/usr/bin/env bash
# Runs clang-tidy on the given folders and source files, or on the whole tree. It fails if there is a finding.
# Usage: tools/tidy.sh [PATH...], with paths from the project's root. CMAKE_BUILD_PARALLEL_LEVEL limits the jobs.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

tools/install_packages.sh --tidy
[[ -f build/release/compile_commands.json ]] || cmake --preset release
(($# > 0)) || set -- app content framework game host platform tests tools

# Debian's default version cannot parse the standard library's ranges.
find "$@" -name '*.cpp' -print0 |
    xargs -0 --max-args=1 --max-procs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(getconf _NPROCESSORS_ONLN)}" \
        clang-tidy-19 -p build/release --quiet --extra-arg=-fno-caret-diagnostics
