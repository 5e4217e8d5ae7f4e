#!/usr/bin/env bash
# A game whose display goes away ends at once, where the graphics driver would spin on its next picture for seconds.
set -euo pipefail
# shellcheck source=tests/window/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

save=$scratch/save.json
readonly patience_seconds=180
# The driver spun for 12 s and more; the game ends within a frame or two.
readonly ending_tenths=30

Xvfb -displayfd 3 -noreset -screen 0 540x960x24 3>"$scratch/display" 2>"$log" &
display_pid=$!
deadline=$((SECONDS + patience_seconds))
until [[ -s $scratch/display ]]; do
    ((SECONDS < deadline)) || fail "waited in vain for a display"
    sleep 0.2
done

DISPLAY=:$(<"$scratch/display") "$game" --save "$save" --seed 1 >"$log" 2>&1 &
pid=$!
until grep --quiet --no-messages level_start "$save"; do
    kill -0 "$pid" 2>/dev/null || fail "the game ended by itself"
    ((SECONDS < deadline)) || fail "waited in vain for the level's start to be saved"
    sleep 0.2
done

kill "$display_pid"
for ((tenth = 0; tenth < ending_tenths; ++tenth)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game went on for $((ending_tenths / 10)) s after its display had gone"
status=0
wait "$pid" || status=$?
if ((status != 1)) || [[ $(tail -n 1 "$log") != *connection* ]]; then
    fail "the game did not end with status 1 and a line on its lost display (its status was $status)"
fi
echo "Lost display test passed"
