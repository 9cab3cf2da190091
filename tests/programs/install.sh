#!/usr/bin/env bash
# An installed copy holds real files, and plays from anywhere.
source "$(dirname "$0")/common"

cmake --install "$bin/.." --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
[[ -x $scratch/moved/bin/fluffin && -z $(find "$scratch/moved" -type l) ]] || fail "the copy is not whole"
cp "$bin/fluffin-drive" "$scratch/moved/bin/"
cd /
"$scratch/moved/bin/fluffin-drive" --data "$scratch/data" --lang en <<<'until object TouchStart'
