#!/usr/bin/env bash
# The real window: it fits any size, takes a click, keeps a second game out, and saves when told to end.
[[ ${2:-} == shown ]] || exec xvfb-run -a -s '-screen 0 1280x1000x24' bash "$0" "$1" shown
source "$(dirname "$0")/common"

"$bin/fluffin" --data "$scratch/data" --lang en 2>"$scratch/log" &
game=$!
eventually xdotool search --name '^Fluffin$' >"$scratch/window"
window=$(head -n 1 "$scratch/window")
refuses "already running" "$bin/fluffin" --data "$scratch/data"

# At this size the game is 300 x 500 in the middle, with START 440 pixels down. Leaving the title is reported to the sink.
xdotool windowsize "$window" 900 500
start_is_pressed() {
    xdotool mousemove --window "$window" 450 440 click 1
    "$bin/fluffin-server" --data "$scratch/data/Server" --print-hits | grep '"t":"event"' >/dev/null
}
eventually start_is_pressed

rm -f "$scratch/data/SaveData/Global.bin"
kill -TERM $game
wait $game || fail "it ended badly: $(cat "$scratch/log")"
[[ -s $scratch/data/SaveData/Global.bin ]] || fail "it did not save on SIGTERM"
