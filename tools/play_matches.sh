#!/usr/bin/env bash
# Runs playtest once for each line of options on standard input, several at a time, and prints the matches' lines.
# A run that fails, or logs an error, has its command and the end of its log shown; the rest still run.
# Usage: tools/play_matches.sh PRESET; JOBS limits the number of processes.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

play() {
    local log status=0
    log=$(mktemp)
    if ! "$@" 2>"$log" || grep -q '^error: ' "$log"; then
        printf '\nFAILED: %s\n%s\n' "$*" "$(grep -v ' analytics: ' "$log" | tail -n 60)" >&2
        status=1
    fi
    rm "$log"
    return $status
}
export -f play

xargs --max-lines=1 --max-procs="${JOBS:-$(getconf _NPROCESSORS_ONLN)}" bash -c 'play "$@"' play "build/$1/playtest"
