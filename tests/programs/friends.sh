#!/usr/bin/env bash
# Two players on one server: one adds the other, the sink has heard of both their first runs, and each has a password
# of its own.
source "$(dirname "$0")/common"
cd "$(dirname "$0")/../play"

"$bin/fluffin-server" --listen 127.0.0.1:0 --data "$scratch/server" >"$scratch/address" &
eventually grep -q Listening "$scratch/address"

# drive PLAYER SEED, with the script on standard input
drive() {
    "$bin/fluffin-drive" --server "$(awk '{ print $3 }' "$scratch/address")" --data "$scratch/$1" --seed "$2" --lang en \
        --failure-shot "$scratch/failure.png" --clock "$(date +%FT%T)"
}

id=$(drive ann 1 <<<$'until object TouchStart\nuntil text MyID:\nwait 120\ndump' | grep -oP 'MyID:\K\d{10}')

drive bob 2 <<END
include first-run.play
tap @Panel/Friends
wait 5
drag 20 0 -300 0 300
tap @HelpClose
wait 3
tap @IdField
type "$id"
key enter
tap @FriendButton
until text "has been added"
tour friends-added
tap @FriendButton
wait 60
tour friends-present
kill
END
grep -qa "$id" "$scratch/bob/SaveData/Global.bin" || fail "the friend was not saved"

hits=$("$bin/fluffin-server" --data "$scratch/server" --print-hits)
[[ $(grep -c '"sc":"start"' <<<"$hits") -ge 2 && $hits == *Mochi* ]] || fail "the sink lacks hits: $hits"

# Each game has a password of its own, which only the player reads, and the server's store is the operator's alone.
[[ $(stat -c %a "$scratch/ann/Settings.txt" "$scratch/bob/Settings.txt" "$scratch/server" "$scratch/server/server.db") == \
    $'600\n600\n700\n600' ]] || fail "the settings or the store can be read by others"
ann_password=$(grep -oP '^backend-password=\K.+' "$scratch/ann/Settings.txt")
bob_password=$(grep -oP '^backend-password=\K.+' "$scratch/bob/Settings.txt")
[[ ${#ann_password} -ge 20 && $ann_password != "$bob_password" ]] || fail "the two games share a password"
