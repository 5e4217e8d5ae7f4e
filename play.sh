#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "${BASH_SOURCE[0]}")

"$root/tools/install_packages.sh" >&2
"$root/tools/build.sh" release --target velmora-arena >&2
exec "$root/build/release/velmora-arena" "$@"
