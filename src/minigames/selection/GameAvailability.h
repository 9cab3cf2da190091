#pragma once

#include "minigames/frame/MiniGameCatalog.h"
#include "platform/time/DateTime.h"

namespace fluffin {

class Global;

/// Which games the player may start at one moment.
class GameAvailability {
public:
    enum class Access { eOpen, eLocked, eComingSoon, eInAFewDays };

    GameAvailability(const Global& player, DateTime now, bool isCheat = false)
        : m_Player(player), m_Now(now), m_isCheat(isCheat) {}

    Access AccessTo(eMiniGameIDs id) const;
    /// The game centre's heading, which tells why everything is open.
    TextKey Title() const;
    bool isFirstDay() const;
    bool isSunday() const { return m_Now.Weekday() == DayOfWeek::eSunday; }

private:
    bool isFreeTime() const;
    bool isComingSoon(eMiniGameIDs id) const;

    const Global& m_Player;
    DateTime m_Now;
    bool m_isCheat;
};

}  // namespace fluffin
