#!/usr/bin/env bash
# The real window: it fits any size, takes a click, keeps a second game out, saves when told to end or closed, ends
# at once, shows its icon, goes fullscreen and back, keeps its place for the next run, and tells of a failed start.
[[ ${2:-} == shown ]] || exec xvfb-run -a -s '-screen 0 1280x1000x24' bash "$0" "$1" shown
source "$(dirname "$0")/common"

# send_message WINDOW close | send_message WINDOW maximise 1|0: a client message as the title bar's buttons send it. A
# close goes to the window and prints when it was sent, in nanoseconds since the epoch; a maximise (1) or its undoing
# (0) goes to the window manager, through the root window's substructure redirect and notify.
send_message() {
    python3 - "$@" <<'END'
import ctypes, sys, time
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("padding", ctypes.c_long * 12)]

display = x.XOpenDisplay(None)
atom = lambda name: x.XInternAtom(display, name, 0)
message = ClientMessage(type=33, display=display, window=int(sys.argv[1], 0), format=32)
if sys.argv[2] == "close":
    message.message_type = atom(b"WM_PROTOCOLS")
    message.data[0] = atom(b"WM_DELETE_WINDOW")
    x.XSendEvent(display, message.window, 0, 0, ctypes.byref(message))
    x.XFlush(display)
    print(time.time_ns())
else:
    message.message_type = atom(b"_NET_WM_STATE")
    message.data[0] = int(sys.argv[3])
    message.data[1] = atom(b"_NET_WM_STATE_MAXIMIZED_VERT")
    message.data[2] = atom(b"_NET_WM_STATE_MAXIMIZED_HORZ")
    x.XSendEvent(display, x.XDefaultRootWindow(display), 0, (1 << 20) | (1 << 19), ctypes.byref(message))
    x.XFlush(display)
END
}

maximised() {
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

# shown_window: sets `window` to the game's window once it is shown. Only a shown one: on a busy machine a search can
# find a window that is gone by the next command.
shown_window() {
    xdotool search --onlyvisible --name '^Fluffin$' >"$scratch/window" 2>/dev/null || return 1
    window=$(head -n 1 "$scratch/window")
    xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# start_game [FLAG...]: sets `game` and `window`.
start_game() {
    "$bin/fluffin" --data "$scratch/data" --lang en "$@" 2>"$scratch/log" &
    game=$!
    eventually shown_window
}

geometry() {
    xdotool getwindowgeometry "$window" | tail -n +2 | tr -s ' \n' ' '
}

fullscreen=" Position: 0,0 (screen: 0) Geometry: 1280x1000 "

# press KEY GEOMETRY: until the window has that geometry. A window that has only just opened may miss the first press;
# a busy machine may take seconds to answer one, so each press gets long enough that a second one does not undo it.
press() {
    local tries
    for ((tries = 0; tries < 4; ++tries)); do
        xdotool key --window "$window" "$1"
        for ((waited = 0; waited < 50; ++waited)); do
            [[ $(geometry) == "$2" ]] && return
            sleep 0.3
        done
    done
    fail "$1 did not make it $2 but $(geometry)"
}

play_once() {
    start_game
    refuses "already running" "$bin/fluffin" --data "$scratch/data" --no-error-box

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

# Without a graphics card the software renderer keeps to a few threads.
start_game
renderers=$(cat /proc/$game/task/*/comm | grep -c '^llvmpipe' || true)
((renderers <= 4)) || fail "the software renderer runs $renderers threads"
kill -TERM $game
wait $game || fail "it ended badly: $(cat "$scratch/log")"

# A server that takes every connection and never answers, so that requests are still under way when the game ends.
python3 -c '
import socket, sys
listener = socket.create_server(("127.0.0.1", 0))
print(listener.getsockname()[1], flush=True)
held = []
while True:
    held.append(listener.accept())
' >"$scratch/port" &
eventually test -s "$scratch/port"

# From here on as on a desktop, with a window manager.
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
managed() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}
eventually managed
start_game --server "http://127.0.0.1:$(cat "$scratch/port")"
# The icon follows the window's first appearance, later still on a slow or sanitized build.
for ((waited = 0; waited < 100; ++waited)); do
    xprop -id "$window" WM_CLASS _NET_WM_ICON >"$scratch/properties"
    grep -q 'Icon (128 x 128)' "$scratch/properties" && break
    sleep 0.3
done
grep -q '"net.fluffin.Fluffin"' "$scratch/properties" || fail "the desktop cannot tell whose window it is"
grep -q 'Icon (128 x 128)' "$scratch/properties" || fail "the window has no icon"
# A window that the manager has only just taken over may miss the first request.
placing() {
    xdotool windowsize "$window" 700 600 windowmove "$window" 50 60
    sleep 0.5
    geometry | grep -q 'Geometry: 700x600'
}
eventually placing
sleep 0.5
placed=$(geometry)
rm -f "$scratch/data/SaveData/Global.bin"
asked=$(send_message "$window" close)
wait $game || fail "it ended badly when closed: $(cat "$scratch/log")"
took=$((($(date +%s%N) - asked) / 1000000))
echo "closing the window ended the game in $took ms, with requests under way"
((took < 600 * ${FLUFFIN_SLOW:-1})) || fail "closing the window took $took ms"
[[ -s $scratch/data/SaveData/Global.bin ]] || fail "it did not save when closed"

# The next run takes the place up again; F11 and Alt+Enter fill the screen and give the place back.
start_game
eventually [ "$(geometry)" == "$placed" ]
press F11 "$fullscreen"
press alt+Return "$placed"
press F11 "$fullscreen"
kill -TERM $game
wait $game || fail "it ended badly in fullscreen: $(cat "$scratch/log")"
start_game
eventually [ "$(geometry)" == "$fullscreen" ]
press F11 "$placed"
kill -TERM $game
wait $game || fail "it ended badly: $(cat "$scratch/log")"

# After a game's first run, played by the driver, the window closes from the morning's first notice as fast, with the
# saves done.
played=$scratch/played
TZ=UTC "$bin/fluffin-drive" --data "$played" --lang en --clock "$(TZ=UTC date +%Y-%m-%dT%H:%M:%S)" --seed 1 \
    --failure-shot "$scratch/failure.png" "$(dirname "$0")/../play/first-run.play" >/dev/null
TZ=UTC "$bin/fluffin" --data "$played" --lang en 2>"$scratch/log" &
game=$!
eventually shown_window
# START, and then the morning's first notice.
for ((clicks = 0; clicks < 3; ++clicks)); do
    xdotool windowsize "$window" 480 800 mousemove --window "$window" 240 698 click 1
    sleep 2
done
rm -f "$played/SaveData/Global.bin"
asked=$(send_message "$window" close)
wait $game || fail "it ended badly when closed after play: $(cat "$scratch/log")"
took=$((($(date +%s%N) - asked) / 1000000))
echo "closing the window after play ended the game in $took ms"
((took < 600 * ${FLUFFIN_SLOW:-1})) || fail "closing the window after play took $took ms"
[[ -s $played/SaveData/Global.bin ]] || fail "it did not save when closed after play"

# A maximised window comes back maximised, and is given its place back when it is no longer. It shrinks no further
# than the game can be read at.
start_game
eventually [ "$(geometry)" == "$placed" ]
# Asked again until it holds, since a busy window manager may not have taken the window on yet; then the game is given
# a moment to hear of it, as a player's game would be.
maximise() {
    send_message "$window" maximise 1
    maximised
}
eventually maximise
sleep 2
kill -TERM $game
wait $game || fail "it ended badly when maximised: $(cat "$scratch/log")"
start_game
eventually maximised
send_message "$window" maximise 0
eventually [ "$(geometry)" == "$placed" ]
xdotool windowsize "$window" 50 50
smallest() {
    geometry | grep -q 'Geometry: 240x400 '
}
eventually smallest
kill -TERM $game
wait $game || fail "it ended badly: $(cat "$scratch/log")"

kill $manager
wait $manager || true

# Each problem is told in one line of the game's own, as a missing sound device is, and a missing display.
! grep -qv '^fluffin: ' "$scratch/log" || fail "stderr has lines not of the game's own: $(cat "$scratch/log")"
if said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$bin/fluffin" --data "$scratch/data" --lang ja \
    --no-error-box 2>&1); then fail "it started without a display"; fi
[[ $said == "fluffin: ウィンドウを開けるディスプレイがありません。" ]] || fail "without a display it said: $said"

# A failed start is told in a message box too, which the player closes.
"$bin/fluffin" --data "$scratch/data" --scene Nowhere --lang en 2>/dev/null &
game=$!
box() {
    xwininfo -root -tree | awk -v title="\"$1\"" 'index($0, title) { print $1 }' | grep . >"$scratch/window"
}
eventually box "Fluffin cannot start"
send_message "$(head -n 1 "$scratch/window")" close >/dev/null
if wait $game; then fail "a failed start ended well"; fi

# In Japanese too, in a box of the game's own drawing, which is as wide as the game and has room for the sentence.
"$bin/fluffin" --data "$scratch/data" --scene Nowhere --lang ja 2>/dev/null &
game=$!
eventually box "Fluffin を始められません"
xwininfo -id "$(head -n 1 "$scratch/window")" | grep -q 'Width: 480$' || fail "the Japanese box is not the game's own"
xdotool key --window "$(head -n 1 "$scratch/window")" Escape
if wait $game; then fail "a failed start ended well"; fi
