#!/usr/bin/env bash
# Plays many matches, over all players, levels and frame rates. It fails on any crash, sanitizer report, failed check
# or error in the log, and when memory grows from the tenth match of a process to its fiftieth.
# Usage: tools/soak.sh [MATCHES [SANITIZED MATCHES]]; 1000 and 100 if left out. JOBS limits the number of processes.
# The matches' own lines are left in build/soak_*.jsonl.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

players=(builder monkey idle)
# 23 and 37 divide no second evenly, and give frame times that the others never meet.
frame_rates=(23 30 37 60 144)
level_count=$(jq '.levels | length' assets/records/LevelSet.json)
status=0

# Two matches a run, so that each run also goes through the menus and a change of level.
runs() {
    local matches=$1 first_seed=$2 run
    for ((run = 0; 2 * run < matches; ++run)); do
        echo "--player ${players[run % ${#players[@]}]}" \
            "--fps ${frame_rates[run / ${#players[@]} % ${#frame_rates[@]}]}" \
            "--level $((run / (${#players[@]} * ${#frame_rates[@]}) % level_count + 1))" \
            "--seed $((first_seed + run)) --matches 2"
    done
}

soak() {
    local preset=$1 matches=$2 first_seed=$3
    ((matches > 0)) || return 0
    tools/build.sh "$preset" --target playtest
    runs "$matches" "$first_seed" | tools/play_matches.sh "$preset" >"build/soak_$preset.jsonl" || status=1
    jq --slurp --compact-output --arg preset "$preset" '{
        preset: $preset,
        matches: length,
        endings: (group_by(.ending) | map({(.[0].ending): length}) | add),
        least_times_real_time: (map(select(.fps == 60) | .match_seconds / .cpu_seconds | floor) | min),
        frame_ms_p99: (map(.frame_ms_p99) | max),
        frame_ms_max: (map(.frame_ms_max) | max),
        peak_enemies: (map(.peak_enemies) | max),
        rss_mb: (map(.rss_mb) | max)
    }' "build/soak_$preset.jsonl"
}

# Holds the memory as the last match begins, once its level has loaded and before anything has spawned, to within 5 %
# of that at the same level's first start from the tenth match on: levels differ in size, and a leak shows there alone.
# Both the resident size and the heap in use are held. The resident size at a match's end is printed too; it follows
# that match's horde, since the process gives back what is free only as a scene is unloaded.
check_memory() {
    local figures
    tools/play_matches.sh release <<<"--player builder --fps 30 --matches 50" >build/soak_memory.jsonl || status=1
    figures=$(jq --slurp --compact-output '
        .[49] as $last | (.[9:] | map(select(.level_id == $last.level_id)) | first) as $earlier | {
            rss_mb_after_10: .[9].rss_mb,
            rss_mb_after_50: $last.rss_mb,
            level_id: $last.level_id,
            level_numbers: [$earlier.level, $last.level],
            start_rss_mb: [$earlier.start_rss_mb, $last.start_rss_mb],
            start_heap_mb: [$earlier.start_heap_mb, $last.start_heap_mb]
        }' build/soak_memory.jsonl)
    echo "$figures"
    jq --exit-status '.start_rss_mb[1] <= 1.05 * .start_rss_mb[0] and .start_heap_mb[1] <= 1.05 * .start_heap_mb[0]' \
        <<<"$figures" >/dev/null || status=1
}

soak release "${1:-1000}" 1
check_memory
soak sanitize "${2:-100}" 100001

((status == 0)) && echo "The soak passed" || echo "The soak FAILED" >&2
exit $status
