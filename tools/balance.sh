#!/usr/bin/env bash
# Plays each level with `builder` and `idle` over a number of seeds, and prints the figures that the records are tuned by.
# Usage: tools/balance.sh [SEEDS [LEVEL...]]; 30 seeds and every level if left out. JOBS limits the number of processes.
# The matches' own lines are left in build/balance.jsonl.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seeds=${1:-30}
levels=${*:2}
levels=${levels:-$(seq "$(jq '.levels | length' assets/records/LevelSet.json)")}

for level in $levels; do
    for seed in $(seq "$seeds"); do
        for player in builder idle; do echo "--player $player --level $level --seed $seed"; done
    done
done | tools/play_matches.sh release >build/balance.jsonl

jq --slurp --raw-output '
    def percent(condition): "\(100 * (map(select(condition)) | length) / length | round)%";
    def median(figure): map(figure) | sort | .[length / 2 | floor] | round;
    def earliest(figure): map(figure | values | floor) | min // "-";
    def endings: [("opponents", "boss", "clock") as $ending | map(select(.ending == $ending)) | length] | join("/");

    ["level", "unbeaten", "idle dies", "median s", "opp/boss/clock", "first death", "first fall", "first in room",
     "wait to afford", "boss heals", "opp upgrades", "opp helpers", "peak enemies"],
    (group_by(.level)[] | (map(select(.player == "idle")) | percent(.player_deaths > 0)) as $idleDies
        | earliest(.first_enemy_in_room_at) as $firstInRoom
        | map(select(.player == "builder"))
        | [.[0].level, percent(.player_deaths == 0), $idleDies, median(.match_seconds), endings,
           earliest(.first_player_death), earliest(.first_opponent_fall), $firstInRoom,
           "\(median(.longest_wait_to_afford)), max \(map(.longest_wait_to_afford) | max | round)",
           median(.counts.boss_heals), median(.opponent_upgrades), median(.opponent_helpers), median(.peak_enemies)])
    | map(tostring | . + " " * (15 - length)) | add | sub(" +$"; "")' build/balance.jsonl
