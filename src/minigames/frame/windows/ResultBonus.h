#pragma once

#include "minigames/frame/MiniGameCatalog.h"
#include "texts/TextKey.h"

namespace fluffin {

class DateTime;
class Global;

/// What a play earns, should it also turn out to be the day's best.
struct ResultBonus {
    int coins = 0;
    TextKey caption = TID_MINIGAME_COMMON_030;
    TextKey highScoreCaption = TID_MINIGAME_COMMON_031;

    /// Raises the player's all-time and weekly bests where `score` beats them, and gives the bonus that goes with that.
    static ResultBonus RaiseBests(Global& player, eMiniGameIDs id, int score, DateTime now);
};

}  // namespace fluffin
