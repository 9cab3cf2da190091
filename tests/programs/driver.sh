#!/usr/bin/env bash
# The driver repeats itself exactly, and both programs explain bad input.
source "$(dirname "$0")/common"

# drive FOLDER SEED SCRIPT
drive() {
    printf '%b' "$3" | "$bin/fluffin-drive" --data "$scratch/$1" --seed "$2" --lang en --clock 2026-05-04T09:00:00 \
        --failure-shot "$scratch/failure.png"
}

script='monkey 1500\ndump\nrestart +86400\nmonkey 1500\ndump\nkill +60\nwait 60\ndump\n'
first=$(drive a 7 "$script")
[[ $first == *'"objects":[{'* ]] || fail "the dumps are empty"
[[ $first == "$(drive b 7 "$script")" ]] || fail "the same seed played differently"
[[ $first != "$(drive c 8 "$script")" ]] || fail "another seed played the same"

refuses "stdin:3: expect state eGoal: not so" drive d 1 'wait 1\n# a comment\nexpect state eGoal\n'
[[ -s $scratch/failure.png ]] || fail "a failed line left no screenshot"
refuses "stdin:1: tap 1: an argument is missing" drive d 1 'tap 1\n'
refuses "stdin:1: a quote is not closed" drive d 1 'tap "START\n'
refuses "stdin:1: a quote is not closed" drive d 1 'tap "START\\\n'
refuses "stdin:1: cannot read nowhere.play" drive d 1 'include nowhere.play\n'

refuses "--size: expected WxH" "$bin/fluffin" --size 3
refuses "There is no scene Nowhere." "$bin/fluffin" --scene Nowhere --lang en --no-error-box
refuses "シーン Nowhere はありません。" env LANG=en_US.UTF-8 LC_ALL=ja_JP.UTF-8 "$bin/fluffin" --scene Nowhere --no-error-box
refuses "There is no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$bin/fluffin" --data "$scratch/e" \
    --lang en
[[ ! -e $scratch/e ]] || fail "a start without a display wrote into its data folder: $(find "$scratch/e")"
