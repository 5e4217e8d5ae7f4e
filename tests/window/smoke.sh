#!/usr/bin/env bash
# Starts the built game on a display of its own, sees its window, asks it to end, and expects a clean exit and a save.
set -euo pipefail

if [[ ${1:-} != --on-own-display ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$BASH" "$0" --on-own-display
fi

game=$(dirname "${BASH_SOURCE[0]}")/../../build/release/velmora-arena
scratch=$(mktemp -d)
save=$scratch/save.json
pid=

clean_up() {
    [[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "Window test failed: $1. The game's output:" >&2
    cat "$scratch/log" >&2
    exit 1
}

# Tries a command ten times a second, for up to half a minute.
eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    return 1
}

has_ended() { ! kill -0 "$pid" 2>/dev/null; }

has_window() {
    has_ended && fail "the game ended before it showed a window"
    xdotool search --onlyvisible --name 'Velmora Arena' >/dev/null 2>&1
}

SDL_VIDEODRIVER=x11 "$game" --save "$save" >"$scratch/log" 2>&1 &
pid=$!

eventually has_window || fail "no window appeared"
sleep 3
has_ended && fail "the game ended by itself"

kill -TERM "$pid"
eventually has_ended || fail "the game did not end on SIGTERM"
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || fail "the game ended with status $status"

jq --exit-status --slurp 'length == 1 and (.[0] | type == "object" and all(type == "string" or type == "number"))' \
    "$save" >/dev/null || fail "the save file is missing, or is not one flat JSON object"
echo "Window test passed"
