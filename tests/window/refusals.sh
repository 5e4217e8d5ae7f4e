#!/usr/bin/env bash
# A game that cannot start says why in one line, and fails. This needs no display.
set -euo pipefail
# shellcheck source=tests/window/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
playtest=$(realpath "${2:-$(dirname "$game")/playtest}")
cd "$scratch"

expect_refusal --frobnicate "$game" --frobnicate
# Each would otherwise become one of the seeds that a plain number gives.
for seed in seven -1 18446744073709551616 99999999999999999999999999 ""; do
    expect_refusal --seed "$game" --seed "$seed"
    expect_option_refused --seed "$playtest" --player idle --seed "$seed"
done
# A seed is decimal however many zeros lead it, so these get as far as the window.
for seed in 09 010; do
    expect_refusal "no display" "$game" --seed "$seed"
done
expect_option_refused --max-seconds "$playtest" --player idle --max-seconds nan
# Each names its range in whole numbers, and a number beyond it is no misshapen one.
expect_option_refused "--level: must be a whole number from 1 to 2147483647" "$playtest" --player idle --level 0
expect_option_refused "--fps: must be a whole number from 10 to 1000" "$playtest" --player idle --fps 0x10
expect_option_refused "--screen: each side must be from 1 to 8192 pixels" "$playtest" --player idle --screen 100000x100000
expect_option_refused "--screen: expected WxH" "$playtest" --player idle --screen 540x+960
# A limit that ends the run before its first match has nothing to report, which must not pass for success.
status=0
"$playtest" --player idle --max-seconds 1e-300 >"$log" 2>&1 || status=$?
if ((status != 1)) || [[ $(tail -n 1 "$log") != *"--max-seconds 1e-300 ends the run before the first level"* ]]; then
    fail "a run cut before its first match ended with status $status"
fi
for pace in 0 -1 nan inf 1e999 ""; do expect_option_refused --pace "$playtest" --player newcomer --pace "$pace"; done
expect_refusal "cannot read the assets in nowhere" "$game" --assets nowhere

mkdir bin
cp "$game" bin/stray
cp -r "$root/assets" damaged
echo '{"levels": [' >damaged/records/LevelSet.json
expect_refusal "no assets folder" bin/stray
expect_refusal LevelSet.json "$game" --assets damaged

# The panels that are shown on demand, and a pipe that a reader would wait on for ever.
for spoil in "rm damaged/sprites/hand.svg" "rm damaged/sprites/icons/no_network.svg" \
    "rm damaged/models/ui/figure_eight.json" "mkfifo damaged/sprites/extra.svg"; do
    rm -rf damaged
    cp -r "$root/assets" damaged
    $spoil
    file=${spoil##* }
    expect_refusal "$file" "$game" --assets damaged
    expect_refusal "$file" "$playtest" --player idle --assets damaged
done
rm -rf damaged
cp -r "$root/assets" damaged
echo '{"levels": []}' >damaged/records/LevelSet.json
expect_refusal "LevelSet.json: levels" "$game" --assets damaged
expect_refusal "LevelSet.json: levels" "$playtest" --player idle --assets damaged

# To get this far it has found its assets from another working directory.
expect_refusal "no display" "$game" --save save.json
[[ ! -e save.json ]] || fail "a game that never started wrote a save file"
