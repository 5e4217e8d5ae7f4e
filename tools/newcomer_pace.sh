#!/usr/bin/env bash
# Plays the scripted newcomer at several paces and screen sizes, and prints how its first match goes: whether it finished
# the tutorial, was hurt before it, bought what the tutorial did not mark, won without dying, how soon after the
# tutorial its door was whole, and how soon after the countdown a monster first stood in its room.
# Usage: tools/newcomer_pace.sh [SEEDS]; 10 seeds if left out. JOBS limits the number of processes, 3 if left out.
# The matches' own lines are left in build/newcomer_pace.jsonl.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seeds=${1:-10}
levels=$(seq "$(jq '.levels | length' assets/records/LevelSet.json)")

# Plays the seeds of one level, screen and pace, and marks each line with the screen and the pace.
play() {
    local level=$1 screen=$2 pace=$3
    for seed in $(seq "$seeds"); do
        echo "--player newcomer --level $level --pace $pace --screen $screen --seed $seed"
    done | JOBS=${JOBS:-3} tools/play_matches.sh release |
        jq --compact-output --arg screen "$screen" --argjson pace "$pace" '. + {screen: $screen, pace: $pace}'
}

{
    for screen in 540x960 1080x2400; do
        for pace in 1 3 5; do play 1 "$screen" "$pace"; done
    done
    for level in $levels; do
        if [[ $level != 1 ]]; then play "$level" 540x960 1; fi
    done
} >build/newcomer_pace.jsonl

jq --slurp --raw-output '
    def count(condition): "\(map(select(condition)) | length)/\(length)";
    def hurtBefore: .first_hurt_at != null and (.tutorial_done_at == null or .first_hurt_at <= .tutorial_done_at);
    def latest(figure): map(figure | values) | max // "-" | tostring;

    def earliest(figure): map(figure | values) | min // "-" | tostring;

    ["level", "screen", "pace", "tutorial done", "hurt before", "unmarked buys", "clean wins", "latest done s",
     "first death s", "door whole 45s", "latest whole s", "first in room s"],
    (group_by([.level, .screen, .pace])[]
        | [.[0].level, .[0].screen, .[0].pace, count(.tutorial_done_at != null), count(hurtBefore),
           count(.unmarked_buys_in_tutorial > 0), count(.clean_win), latest(.tutorial_done_at),
           earliest(.first_player_death), count(.door_whole_at != null and .door_whole_at <= 45),
           (if any(.door_whole_at == null) then "never" else latest(.door_whole_at) end),
           earliest(.first_enemy_in_room_at)])
    | map(tostring | . + " " * (15 - length)) | add | sub(" +$"; "")' build/newcomer_pace.jsonl
