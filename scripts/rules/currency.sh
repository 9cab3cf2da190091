#!/usr/bin/env bash
# The rule "one operation for each thing the player owns": coins and leads change only through `Global::Pay`, which
# saves them with what they were paid for. Only the player's record itself writes the fields.
set -euo pipefail
cd "$(dirname "$0")/../.."

write='\b(Coin|Life|AddLife)\s*([-+*/]?=(?!=)|\+\+|--)|(\+\+|--)\s*[\w().>-]*\b(Coin|Life|AddLife)\b'
found=$(git grep --untracked -nP "$write" -- 'src/*.cpp' 'src/*.h' ':!src/frame/Global.cpp' ':!src/frame/Global.h' ':!src/frame/player/' || true)
if [[ -n $found ]]; then
    while IFS= read -r line; do
        echo "${line%%:*}: breaks the rule 'currencies change only through Global::Pay': ${line#*:}" >&2
    done <<<"$found"
    exit 1
fi
