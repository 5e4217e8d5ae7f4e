#!/usr/bin/env bash
# Starts the built game on a display of its own, walks the player into a room with the mouse, ends the game and checks
# its save. It waits for what it sees, never for a set time, so a slow machine only takes longer.
set -euo pipefail
# shellcheck source=tests/window/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

assets=$scratch/assets
save=$scratch/save.json
readonly patience_seconds=180
# The player is painted magenta, and so is the room that it claims. Only a room shows this many pixels of it.
readonly room_pixels=5000

# eventually WHAT COMMAND...: tries the command until it succeeds.
eventually() {
    local what=$1 deadline=$((SECONDS + patience_seconds))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.2
    done
}

edit_json() {
    local edited
    edited=$(jq "$2" "$1")
    echo "$edited" >"$1"
}

# The countdown never ends and the opponents hardly move, so only the mouse can bring anyone into a room.
rig_first_level() {
    local level record
    cp -r "$root/assets" "$assets"
    level=$assets/levels/$(jq --raw-output '.levels[0]' "$assets/records/LevelSet.json").json
    edit_json "$level" '.countdown = 9999 | .player.color = "#FF00FF"'
    for record in $(jq --raw-output '.opponents[].record' "$level"); do
        edit_json "$assets/records/$record.json" '.defaultMoveSpeed = 0.001'
    done
}

# start_display [SIZE [OPTION...]]: a display of its own, 540x960 unless asked otherwise.
start_display() {
    rm -f "$scratch/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-540x960}x24" -fbdir "$scratch" "${@:2}" 3>"$scratch/display" 2>"$log" &
    xvfb=$!
    eventually "a display" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
}

# restart_display [SIZE [OPTION...]]: ends the display and starts another, as start_display does.
restart_display() {
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    start_display "$@"
}

# ends_on_term: the game ends on SIGTERM, and well.
ends_on_term() {
    kill -TERM "$pid"
    eventually "the game to end on SIGTERM" has_ended
    wait "$pid" || fail "the game ended with status $?"
}

window_size() {
    must_be_running
    xdotool search --onlyvisible --name '^Velmora Arena$' getwindowgeometry 2>/dev/null |
        awk '/Geometry:/ { print $2; exit }'
}

has_window() { [[ -n $(window_size) ]]; }

# opens_at SCREEN WINDOW: on a screen of that size the window opens at that size, the largest upright 9:16 that fits.
opens_at() {
    restart_display "$1"
    "$game" --assets "$assets" --save "$scratch/sized.json" --seed 1 >"$log" 2>&1 &
    pid=$!
    eventually "a window on a $1 screen" has_window
    [[ $(window_size) == "$2" ]] || fail "on a $1 screen the window opened at $(window_size), not $2"
    ends_on_term
}

# fits_its_frame: under a window manager, whose frame the window learns only once it shows, the framed window still
# fits a screen that an unframed one would fill, at 9:16.
fits_its_frame() {
    restart_display 540x960
    openbox >>"$log" 2>&1 &
    local manager=$!
    "$game" --assets "$assets" --save "$scratch/framed.json" --seed 1 >"$log" 2>&1 &
    pid=$!
    eventually "a framed window" has_window
    sleep 1
    local window left top width height extents
    window=$(xdotool search --onlyvisible --name '^Velmora Arena$' | head -1)
    read -r left top width height < <(xwininfo -id "$window" |
        awk -F: '/Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
                 /Width/ { w = $2 } /Height/ { h = $2 } END { print x, y, w, h }')
    # Left, right, top and bottom.
    read -r -a extents < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    ((${#extents[@]} == 4)) || fail "the window manager did not frame the window"
    ((top - extents[2] >= 0 && top + height + extents[3] <= 960 && left - extents[0] >= 0 &&
        left + width + extents[1] <= 540)) ||
        fail "the framed window reaches past the screen: ${width}x${height} at $left,$top, frame ${extents[*]}"
    ((width * 16 == height * 9)) || fail "the framed window is not 9:16 but ${width}x${height}"
    ends_on_term
    kill "$manager"
    wait "$manager" 2>/dev/null || true
}

has_ended() { ! kill -0 "$pid" 2>/dev/null; }
must_be_running() { ! has_ended || fail "the game ended by itself"; }

has_begun() {
    must_be_running
    grep --quiet --no-messages level_start "$save"
}

# The display keeps its pixels in a file, four bytes each: blue, green, red and a spare.
count_magenta() {
    od --address-radix=n --format=u1 --width=4 --output-duplicates "$scratch/Xvfb_screen0" |
        awk '$1 > 180 && $2 < 80 && $3 > 180 { ++count } END { print count + 0 }'
}

shows_player() {
    must_be_running
    magenta=$(count_magenta)
    ((magenta > 0))
}

# Each try presses afresh, since the loading overlay may have taken the last press.
walks_into_room() {
    must_be_running
    xdotool mouseup 1 mousemove 270 800 mousedown 1 mousemove 270 650
    (($(count_magenta) >= room_pixels))
}

rig_first_level
start_display
# With no driver, GLX and EGL alike fail; the driver may say so first in its own words, and the game's line comes last.
status=0
timeout 120 env LIBGL_DRIVERS_PATH=/nonexistent "$game" --save "$save" >"$log" 2>&1 || status=$?
((status > 0 && status < 124)) || fail "a game with no graphics driver ended with status $status"
[[ $(tail -n 1 "$log") == *"no OpenGL ES 3.0"* ]] || fail "a game with no graphics driver did not end saying so"

"$game" --assets "$assets" --save "$save" --seed 1 >"$log" 2>&1 &
pid=$!
eventually "the level's start to be saved" has_begun
xdotool search --onlyvisible --name '^Velmora Arena$' >/dev/null || fail "there is no window of the game's name"
eventually "the player to show" shows_player
((magenta < room_pixels)) || fail "a room shows as claimed before the player has moved"
eventually "the player to claim the room straight ahead" walks_into_room
xdotool mouseup 1

ends_on_term
! grep --quiet --extended-regexp '^(warning|error): ' "$log" || fail "the game complained"

jq --exit-status --slurp 'length == 1 and (.[0] |
        all(type == "string" or type == "number") and
        .["Velmora.DataService.IsNewUser"] == "false" and
        (.["Velmora.CurrencyService.Currencies.Coin.Currency"] | tonumber) > 0)' "$save" >/dev/null ||
    fail "the save file is not a flat object with the player's progress: $(<"$save")"

# Closing the terminal that started the game ends it as SIGTERM does, saved, where by default it would be killed.
rm "$save"
"$game" --assets "$assets" --save "$save" --seed 1 >"$log" 2>&1 &
pid=$!
eventually "the level's start to be saved afresh" has_begun
kill -HUP "$pid"
eventually "the game to end on SIGHUP" has_ended
wait "$pid" || fail "the game ended on SIGHUP with status $?"
! grep --quiet --extended-regexp '^(warning|error): ' "$log" || fail "the game complained on SIGHUP"

# Started as nohup starts it, with SIGHUP ignored, it outlives its terminal.
rm "$save"
(
    trap '' HUP
    exec "$game" --assets "$assets" --save "$save" --seed 1
) >"$log" 2>&1 &
pid=$!
eventually "the level's start to be saved afresh" has_begun
kill -HUP "$pid"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the game ended on SIGHUP although it was started to ignore it"
ends_on_term
opens_at 720x1280 720x1280
opens_at 1080x2400 1080x1920
opens_at 1920x1080 603x1072
fits_its_frame

# A display without GLX is drawn on through EGL.
restart_display 540x960 -extension GLX
rm "$save"
"$game" --assets "$assets" --save "$save" --seed 1 >"$log" 2>&1 &
pid=$!
eventually "the player to show on a display without GLX" shows_player
ends_on_term
echo "Window test passed"
