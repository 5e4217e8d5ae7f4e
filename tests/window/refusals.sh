#!/usr/bin/env bash
# A game that cannot start says why in one line, and fails. This needs no display.
set -euo pipefail
# shellcheck source=tests/window/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
cd "$scratch"

expect_refusal --frobnicate "$game" --frobnicate
expect_refusal --seed "$game" --seed seven
expect_refusal "cannot read the assets in nowhere" "$game" --assets nowhere

mkdir bin
cp "$game" bin/stray
cp -r "$root/assets" damaged
echo '{"levels": [' >damaged/records/LevelSet.json
expect_refusal "no assets folder" bin/stray
expect_refusal LevelSet.json "$game" --assets damaged

# To get this far it has found its assets from another working directory.
expect_refusal "no display" "$game" --save save.json
[[ ! -e save.json ]] || fail "a game that never started wrote a save file"
