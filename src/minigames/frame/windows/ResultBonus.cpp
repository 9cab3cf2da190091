#include "minigames/frame/windows/ResultBonus.h"

#include "frame/Global.h"
#include "frame/data/CommonPetData.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kAllTimeCoins = 100;
constexpr int kWeeklyCoins = 30;

}  // namespace

ResultBonus ResultBonus::RaiseBests(Global& player, eMiniGameIDs id, int score, DateTime now) {
    const bool isAllTimeBest = score > player.GetMinigameRankingScore(id);
    if (isAllTimeBest) player.SetMostHighScore(id, score);

    // On the first day every play is a record, so the large prize waits.
    if (isAllTimeBest && now > player.m_PlayStartDate.AddDays(1)) {
        player.SetWeeklyScore(id, score);
        return {kAllTimeCoins, TID_MINIGAME_COMMON_048};
    }
    // Asked anew each time: a new week may have begun during the play.
    if (score > player.GetMinigameWeeklyScore(id)) {
        player.SetWeeklyScore(id, score);
        return {kWeeklyCoins, TID_MINIGAME_COMMON_052, TID_MINIGAME_COMMON_051};
    }
    return {CommonPetData::getInstance().m_MiniGameDetailDate.m_HighScoreGetGoldNum};
}

}  // namespace fluffin
