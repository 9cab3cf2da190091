#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace fluffin {

/// A built-in notice of new games or pets. Its place in the list is its number in the player's flags.
struct UpdateInfoRecord {
    enum class eWindowType { eWindowType_MiniGame, eWindowType_Pet };

    struct NewPet {
        int breed = 0;
        /// The frame of its picture.
        int frame = 0;
    };

    static std::vector<UpdateInfoRecord> BuildList();

    /// By the device's clock; both ends count.
    bool isInSpan() const;

    DateTime m_LimitStart;
    DateTime m_LimitEnd;
    eWindowType m_WindowType;
    std::string m_WindowTitleText;
    std::string m_WindowText;
    std::array<NewPet, 2> m_Pets;
};

}  // namespace fluffin
