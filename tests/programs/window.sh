#!/usr/bin/env bash
# The real window: it fits any size, takes a click, keeps a second game out, and saves when told to end.
[[ ${2:-} == shown ]] || exec xvfb-run -a -s '-screen 0 1280x1000x24' bash "$0" "$1" shown
source "$(dirname "$0")/common"

play_once() {
    "$bin/fluffin" --data "$scratch/data" --lang en 2>"$scratch/log" &
    local game=$! window
    eventually xdotool search --name '^Fluffin$' >"$scratch/window"
    window=$(head -n 1 "$scratch/window")
    refuses "already running" "$bin/fluffin" --data "$scratch/data"

    # At this size the game is 300 x 500 in the middle, with START 440 pixels down.
    xdotool windowsize "$window" 900 500 mousemove --window "$window" 450 440 click --repeat "$((clicks += 15))" --delay 200 1

    rm -f "$scratch/data/SaveData/Global.bin"
    kill -TERM $game
    wait $game || fail "it ended badly: $(cat "$scratch/log")"
    [[ -s $scratch/data/SaveData/Global.bin ]] || fail "it did not save on SIGTERM"

    # Only a game that got past its title reports its end. A slow machine gets further tries, each longer.
    "$bin/fluffin-server" --data "$scratch/data/Server" --print-hits | grep '"t":"event"' >/dev/null
}

clicks=0
eventually play_once
