#!/usr/bin/env bash
# The rules checker fails on each kind of include that the layers forbid, on two folders that include each other, and
# on a currency or an item written outside the player's record, naming the rule and the file, and passes on the tree
# as it is.
source "$(dirname "$0")/common"
source=$(cd "$(dirname "$0")/../.." && pwd)

"$source/scripts/rules" || fail "the tree breaks its own rules"

mkdir -p "$scratch/scripts" "$scratch/docs"
cp "$source/scripts/rules" "$scratch/scripts/"
cp "$source/docs/architecture.md" "$scratch/docs/"
write() {
    mkdir -p "$(dirname "$scratch/$1")"
    printf '%s\n' "${@:2}" >"$scratch/$1"
}
write src/home/Fine.cpp '#include <vector>' '#include <glm/vec2.hpp>' '#include "home/PlayerUI.h"' \
    '#include "pet/PetModelManager.h"' '#include "frame/Controls.h"' '#include "minigames/frame/MiniGameBase.h"'
write src/frame/Fine.h '#include "texts/Text.h"' '#include "frame/data/CommonPetData.h"'
write src/actiongames/gems/Fine.cpp '#include "actiongames/effects/Sparkle.h"' '#include "minigames/frame/Base.h"'
write src/walk/Physics.cpp '#include <box2d/box2d.h>'
write src/pet/Up.cpp '#include "home/PlayerUI.h"'
write src/frame/ui/Up.h '#include "walk/states/StateMove.h"'
write src/platform/Game.cpp '#include <SDL.h>' '#include "frame/Global.h"'
write src/minigames/memory/Other.cpp '#include "minigames/match/Board.h"'
write src/actiongames/snake/Other.h '#include "actiongames/gems/Gem.h"'
# However an include is written, it is the header's place that counts.
write src/home/Hud.h '#pragma once'
write src/pet/Beside.cpp '#include "Beside.h"' '#include "../home/Hud.h"' '#include "Version.h"'
write src/pet/Beside.h '#pragma once'
write src/frame/ui/Angle.h '#include <home/Hud.h>'
write src/talk/Hidden.cpp '#define HUD "home/Hud.h"' '#include HUD'
write src/shops/Cheat.cpp 'void Cheat(Global& player) {' '    player.Coin += 100;  // no save, no record' \
    '    player.AddItemNum(Consts::eItemTypes::eFOOD, 3, 1);' '}'
write src/frame/player/Fine.cpp 'void Global::Fine() { Coin += 1; }'

if said=$("$scratch/scripts/rules" 2>&1); then fail "passed a tree that breaks the rules"; fi
expected=(
    "src/actiongames/snake/Other.h:1: one game each: the game actiongames/snake may not include another game's actiongames/gems/Gem.h"
    "src/frame/ui/Up.h:1: layering: frame/ may not include walk/states/StateMove.h"
    "src/minigames/memory/Other.cpp:1: one game each: the game minigames/memory may not include another game's minigames/match/Board.h"
    "src/pet/Up.cpp:1: layering: pet/ may not include home/PlayerUI.h"
    "src/platform/Game.cpp:2: layering: platform/ may not include frame/Global.h"
    "src/walk/Physics.cpp:1: libraries: <box2d/box2d.h> is a third-party header"
    "src/shops/Cheat.cpp:2: one payment: coins and leads change only through Global::Pay"
    "src/pet/Beside.cpp:2: layering: pet/ may not include home/Hud.h"
    "src/frame/ui/Angle.h:1: layering: frame/ may not include home/Hud.h"
    "src/talk/Hidden.cpp:2: layering: an include by a macro cannot be checked"
    "src/shops/Cheat.cpp:3: one payment: items change only through Global::Pay"
)
for line in "${expected[@]}"; do
    grep -qF "$line" <<<"$said" || fail "expected '$line' in: $said"
done
[[ $(grep -c "^src/" <<<"$said") == "${#expected[@]}" ]] || fail "found more than was broken: $said"
grep -q Fine <<<"$said" && fail "refused an include that the layers allow: $said"
"$scratch/scripts/rules" src/home/Fine.cpp src/frame/Fine.h || fail "a file that keeps the rules was refused"
# Two folders of one layer that include each other are refused from both sides, even where a single line does it.
write src/home/PlayerUI.cpp '#include "home/PlayerUI.h"' '#include "minigames/frame/HighScoreDate.h"'
write src/minigames/frame/Frame.cpp '#include "home/PlayerUI.h"'
if said=$("$scratch/scripts/rules" src/home/PlayerUI.cpp src/minigames/frame/Frame.cpp 2>&1); then
    fail "passed two folders that include each other"
fi
expected=(
    "src/home/PlayerUI.cpp:2: circles: home/ includes minigames/ (minigames/frame/HighScoreDate.h), and minigames/ includes home/ at src/minigames/frame/Frame.cpp:1"
    "src/minigames/frame/Frame.cpp:1: circles: minigames/ includes home/ (home/PlayerUI.h), and home/ includes minigames/ at src/home/Fine.cpp:6"
)
for line in "${expected[@]}"; do
    grep -qF "$line" <<<"$said" || fail "expected '$line' in: $said"
done
[[ $(grep -c "^src/" <<<"$said") == "${#expected[@]}" ]] || fail "found more than the circle: $said"
# The layers take no exceptions: a line that would make one is refused.
sed -i 's@^hosts @also    frame: home/\nhosts @' "$scratch/docs/architecture.md"
if said=$("$scratch/scripts/rules" 2>&1); then fail "took an exception to the layers"; fi
grep -q "unknown line in the layers block: also" <<<"$said" || fail "an exception was not named: $said"
echo "the rules hold"
