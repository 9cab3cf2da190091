#pragma once

#include <optional>

#include "actiongames/catcher/CatchItemCode.h"
#include "platform/core/Math.h"

namespace fluffin {

struct ToyThrow {
    eCATCH_ITEMCODE toy = eBone;
    Vec2 position{0};
    Vec2 velocity{0};  ///< Units a frame.
};

/// When the catching game throws, and what: more kinds, more often and at last faster, as the catches add up.
class ThrowSchedule {
public:
    /// One frame; gives the throw that is due in it.
    std::optional<ToyThrow> i_ThrowRottery(bool isSkyEmpty, int catches);

private:
    bool isThrowDue(bool isSkyEmpty);

    int m_Level = 0;
    float m_ThrowSpanCount = 0;  ///< Ticks.
};

}  // namespace fluffin
