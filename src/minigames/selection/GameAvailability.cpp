/*
 * Decides from the player's data and one fixed moment whether a game is open. Being unreleased
 * outranks all else; after that one reason is enough: the cheat, the first day, Sunday, free time,
 * a place in the line-up or the snake game's premiere.
 */
#include "minigames/selection/GameAvailability.h"

#include <algorithm>

#include "frame/Global.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr int kFreeTimeHours = 24;

DateTime ReleaseDate(eMiniGameIDs id) {
    switch (id) {
    case eMiniGameIDs::eDoubleUp:
    case eMiniGameIDs::eHongKong:
        return {2015, 11, 14};
    case eMiniGameIDs::ePuzzLoop:
    case eMiniGameIDs::eTentoTen:
        return {2015, 12, 19};
    case eMiniGameIDs::ePokeTwo:
        return {2016, 6, 11};
    case eMiniGameIDs::eSnakeGame:
        return {2017, 10, 7};
    default:
        return {};
    }
}

}  // namespace

GameAvailability::Access GameAvailability::AccessTo(eMiniGameIDs id) const {
    const bool isSnake = id == eMiniGameIDs::eSnakeGame;
    if (isComingSoon(id)) return isSnake ? Access::eInAFewDays : Access::eComingSoon;

    const bool isEverythingOpen = m_isCheat || isFirstDay() || isSunday() || isFreeTime();
    const bool isInLineUp = std::ranges::count(m_Player.m_EightGamesIDs, id) > 0;
    const bool isPremiere = isSnake && m_Now.Date() == ReleaseDate(id);
    return isEverythingOpen || isInLineUp || isPremiere ? Access::eOpen : Access::eLocked;
}

TextKey GameAvailability::Title() const {
    if (isSunday()) return TID_MINIGAME_COMMON_041;
    return isFirstDay() ? TID_MINIGAME_COMMON_042 : TID_MINIGAME_COMMON_035;
}

bool GameAvailability::isFirstDay() const {
    // Counts elapsed time and not calendar dates: a start at 18:00 keeps the first day going until
    // 18:00 on the next.
    return (m_Now - m_Player.m_PlayStartDate).Days() < 1;
}

bool GameAvailability::isFreeTime() const {
    const DateTime start = m_Player.m_MiniGameFreeStartTime;
    return m_Now >= start && m_Now <= start.AddHours(kFreeTimeHours);
}

bool GameAvailability::isComingSoon(eMiniGameIDs id) const {
    // A game without a class name stays closed even to the cheat, which skips just the release
    // date.
    if (MiniGameEntryOf(id).className.empty()) return true;
    return !m_isCheat && m_Now <= ReleaseDate(id);
}

}  // namespace fluffin
