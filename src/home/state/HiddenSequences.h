#pragma once

#include <vector>

namespace fluffin {

/// Two secrets of the home screen: ten presses of the right buttons in the right order earn leads or coins.
class HiddenSequences {
public:
    /// The sub-menu, a shop button, the layout button and the friends button.
    enum class eCHEAT_TAG { eO, eS, eFuniture, eFriend };
    enum class Grant { eNone, eLeads, eCoins };

    /// Notes a press. A wrong one is forgotten together with all before it.
    Grant Push(eCHEAT_TAG tag);

private:
    std::vector<eCHEAT_TAG> m_Presses;
};

}  // namespace fluffin
