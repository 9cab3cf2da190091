#pragma once

#include <vector>

namespace fluffin {

/// The maze's walls.
class WallManager {
public:
    void Initialize(int /*round*/, bool /*isTutorial*/) {}
    void WallActivateSwitch(bool) {}

    std::vector<int> m_ChangedTop;
    std::vector<int> m_ChangedLeft;
};

}  // namespace fluffin
