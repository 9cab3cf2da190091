#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace fluffin {

/// Presents for dates of the year and for days spent together, each at most once a day by the server's time.
/// A successful check makes a present due; the home screen then announces, grants and records it.
class CalenderEvent : public Component {
public:
    struct CalendereventInfomatin {
        enum class eGET_ITEM_ID {
            eITEM_SUPERFOOD = 0,
            eITEM_GOLDONLY = 1,
            eITEM_TOYS = 2,
            eITEM_ITEMS = 3,
            eITEM_GOLD_AND_LEAD = 4,
            eITEM_SUPERFOOD_AND_GOLD = 5,
            eITEM_MAX_TOY = 6,
            eITEM_FRIEND_REGISTER = 12,  ///< Granted by the friends window; shares the present's animation.
        };

        int m_Month;  ///< With `m_Day`, 0 for a present for days spent together.
        int m_Day;
        std::string m_PetTalkText;
        eGET_ITEM_ID m_GetItemTypeID;
        int m_Gold;
    };
    using eGET_ITEM_ID = CalendereventInfomatin::eGET_ITEM_ID;

    /// Lists the dates of the year. Until then none of them is ever due.
    static void EventLoad();
    static bool TodayEventCheck();
    static bool LoginDurationCheker();

    /// These refer to the present of the latest successful check, also after it has been granted.
    static std::string GetPetTalkText();
    static eGET_ITEM_ID GetPresentType();
    /// Grants the present, with a cat's or a dog's items, and records that today's present from its source has been
    /// taken, in one write.
    static void GetBonusItems(bool isCat);

private:
    static void MemoryBonusGetTime();
    static const CalendereventInfomatin* DuePresent();

    static std::vector<CalendereventInfomatin> m_EventsList;
    static int m_CalenderEventID;
    static DateTime m_CheckTime;
    static std::optional<CalendereventInfomatin> m_LoginDurationInfomation;
};

}  // namespace fluffin
