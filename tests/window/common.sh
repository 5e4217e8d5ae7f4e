# shellcheck shell=bash disable=SC2034
# Shared by the scripts that test the built program, which their first argument may name.

root=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
game=$(realpath "${1:-$root/build/release/velmora-arena}")
scratch=$(mktemp -d)
log=$scratch/log

# Nothing here may reach the user's own screen or save file.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch

clean_up() {
    jobs -p | xargs --no-run-if-empty kill 2>/dev/null || true
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "Failed: $1. The game's output:" >&2
    cat "$log" >&2
    exit 1
}

# expect_refusal TEXT COMMAND...: the command fails without crashing or hanging, and says one line, with that text.
expect_refusal() {
    local text=$1 status=0
    shift
    timeout 120 "$@" >"$log" 2>&1 || status=$?
    ((status > 0 && status < 124)) || fail "'$*' ended with status $status"
    [[ $(wc -l <"$log") == 1 && $(<"$log") == *"$text"* ]] || fail "'$*' did not say one line with '$text'"
}

# expect_option_refused TEXT COMMAND...: like expect_refusal, for a program that adds a line on where to find help.
expect_option_refused() {
    local text=$1 status=0
    shift
    timeout 120 "$@" >"$log" 2>&1 || status=$?
    ((status > 0 && status < 124)) || fail "'$*' ended with status $status"
    [[ $(head -n 1 "$log") == *"$text"* ]] || fail "'$*' did not begin with a line with '$text'"
}
