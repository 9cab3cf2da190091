#pragma once

#include <utility>
#include <vector>

#include "walk/rules/MazeWalls.h"

namespace fluffin {

/// Every way from one chip to another that enters no chip twice.
class MazeRoutes {
public:
    MazeRoutes(const MazeWalls& walls, int start, int goal);

    /// Depth first, trying the sides in the order of `kSides`. Each holds both its ends.
    const std::vector<Chips>& All() const { return m_PassingListList; }
    bool hasChoice() const { return m_PassingListList.size() >= 2; }

    /// Draws two routes and gives the chips that only the longer one passes. Empty without a choice.
    Chips i_RootSearch() const;
    /// Draws two routes and gives the longer one. Empty without a choice.
    Chips i_SameRootChecker() const;

private:
    void i_WantBeHappy(const MazeWalls& walls, int chip, int goal);
    /// The longer comes first.
    std::pair<Chips, Chips> DrawPair() const;

    Chips m_PassingList;
    std::vector<Chips> m_PassingListList;
};

}  // namespace fluffin
