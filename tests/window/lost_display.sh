#!/usr/bin/env bash
# A game whose display goes away ends at once, where the graphics driver would spin on its next picture for seconds, and
# so does one that waits minimised, where the display library would end it unsaved and without a word.
set -euo pipefail
# shellcheck source=tests/window/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

save=$scratch/save.json
readonly patience_seconds=180
# The driver spun for 12 s and more; the game ends within a frame or two.
readonly ending_tenths=30

# lose_display [minimised]: starts the game on a display of its own, minimised under a window manager if asked, and
# ends the display once the level has begun.
lose_display() {
    local deadline=$((SECONDS + patience_seconds)) display_pid pid window
    rm -f "$scratch/display" "$save"
    Xvfb -displayfd 3 -noreset -screen 0 540x960x24 3>"$scratch/display" 2>"$log" &
    display_pid=$!
    until [[ -s $scratch/display ]]; do
        ((SECONDS < deadline)) || fail "waited in vain for a display"
        sleep 0.2
    done
    export DISPLAY=:$(<"$scratch/display")
    [[ -z ${1-} ]] || openbox >/dev/null 2>&1 &

    "$game" --save "$save" --seed 1 >"$log" 2>&1 &
    pid=$!
    until grep --quiet --no-messages level_start "$save"; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
        ((SECONDS < deadline)) || fail "waited in vain for the level's start to be saved"
        sleep 0.2
    done
    if [[ -n ${1-} ]]; then
        window=$(xdotool search --onlyvisible --name '^Velmora Arena$' | head -1)
        until xprop -id "$window" WM_STATE 2>/dev/null | grep --quiet Iconic; do
            xdotool windowminimize "$window" 2>/dev/null || true
            kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
            ((SECONDS < deadline)) || fail "waited in vain for the window to be minimised"
            sleep 0.2
        done
        # Time to hear of it and begin its wait.
        sleep 1
    fi

    kill "$display_pid"
    for ((tenth = 0; tenth < ending_tenths; ++tenth)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the game went on for $((ending_tenths / 10)) s after its display had gone"
    local status=0
    wait "$pid" || status=$?
    if ((status != 1)) || [[ $(tail -n 1 "$log") != "velmora-arena: the display ended its connection to the window" ]]; then
        fail "the game did not end with status 1 and a line on its lost display (its status was $status)"
    fi
    jq --exit-status '.["Velmora.DataService.IsNewUser"] == "false"' "$save" >/dev/null ||
        fail "the save is not whole: $(<"$save")"
}

lose_display
lose_display minimised
echo "Lost display test passed"
