#!/usr/bin/env bash
# A player on shared servers that refuse them: one where someone else signed up the player's ID before they came, one
# where a stranger's failed sign-ins have spent the limits, and one whose store is full. Each is told in plain words,
# and the new ID that the first gives is saved as soon as it is shown.
source "$(dirname "$0")/common"
cd "$(dirname "$0")/../play"

keys=(-H 'X-Application-Key: fluffin-application' -H 'X-Client-Key: fluffin-client' -H 'Content-Type: application/json')

# serve NAME [FLAG...]: a server of its own, whose address is then in $scratch/NAME.address
serve() {
    "$bin/fluffin-server" --listen 127.0.0.1:0 --data "$scratch/$1" "${@:2}" >"$scratch/$1.log" &
    echo $! >"$scratch/$1.pid"
    eventually grep -q Listening "$scratch/$1.log"
    awk '/Listening/ { print $3 }' "$scratch/$1.log" >"$scratch/$1.address"
}

# drive PLAYER SERVER, with the script on standard input
drive() {
    "$bin/fluffin-drive" --server "$(cat "$scratch/$2.address")" --data "$scratch/$1" --seed 1 --lang en \
        --failure-shot "$scratch/failure-$1.png" --clock "$(date +%FT%T)"
}

# post SERVER PATH BODY: the answer's status
post() {
    curl -s -o /dev/null -w '%{http_code}' "${keys[@]}" -d "$3" "$(cat "$scratch/$1.address")$2"
}

serve home
old=$(drive ann home <<<$'until object TouchStart\nuntil text MyID:\nwait 120\ndump' | grep -oP 'MyID:\K\d{10}' | head -1)
[[ -n $old ]] || fail "no first ID"

serve shared
[[ $(post shared /api/users "{\"userName\":\"$old\",\"password\":\"the squatter's\",\"publicRead\":true}") == 201 ]] ||
    fail "the squat"
seen=$(drive ann shared <<END
until text "someone else's"
wait 30
tour id-taken-shared
dump
kill
until object TouchStart
wait 120
dump
END
)
new=$(grep -oP 'MyID:\K\d{10}' <<<"$seen" | tail -1)
[[ -n $new && $new != "$old" ]] || fail "no new ID after $old"
[[ $seen == *"Your new ID on this server is $new."* ]] || fail "the player was not told of $new"
found=$(curl -s "${keys[@]}" "$(cat "$scratch/shared.address")/api/users?where=%7B%22userName%22%3A%22$new%22%7D")
[[ $found == *"\"userName\":\"$new\""* ]] || fail "friends cannot find $new: $found"

# A stranger's wrong passwords on the player's ID, from the player's own address, before the player comes.
serve guarded
for _ in $(seq 40); do post guarded /api/login "{\"userName\":\"$new\",\"password\":\"guess\"}" >/dev/null; done
seen=$(drive ann guarded <<<$'until text "will not sign you in"\nwait 30\ntour sign-in-limited\ndump')
[[ $seen =~ wait\ for\ [0-9]+\ (seconds|minutes) ]] || fail "the wait that the server asked for was not told: $seen"

# Strangers' accounts have filled the store past what a sign-up may take: the server keeps anonymous writes and
# strangers' sign-ups well short of that, so their records are laid in the store while it is closed.
serve full --most-megabytes 1
kill "$(cat "$scratch/full.pid")"
wait "$(cat "$scratch/full.pid")" || true
python3 - "$scratch/full/server.db" <<'PY'
import sqlite3, sys
store = sqlite3.connect(sys.argv[1])
store.executemany("INSERT INTO objects (id, class, created, fields, owner) VALUES (?, 'Filler', '', ?, 'stranger')",
                  [(f"filler{n}", "x" * 4000) for n in range(240)])
store.commit()
PY
serve full --most-megabytes 1
drive cara full <<END
until text "is full"
wait 30
tour store-full
tap @Ok
wait 300
expect no text "is full"
END
