#pragma once

#include <vector>

#include "walk/rules/Chips.h"

namespace fluffin {

/// The walls of a maze: 1 where one stands, 0 where the way is open. The operations are for the walk's 7 x 9 chips.
struct MazeWalls {
    /// The openings that are drawn at the start and at the goal still count as walls.
    bool isWall(int chip, Side side) const;
    bool isDeadEnd(int chip) const;

    /// The dead ends of the bottom row, of the top row, and of the chips that touch no edge.
    Chips GetStartInOrderList() const;
    Chips GetGoalInOrderList() const;
    Chips i_GetSanpoWallCheck() const;

    /// Opens one wall near the middle, which gives the maze a loop. Does nothing when none is left there.
    void RemoveInnerWall();

    /// The wall above each chip, and then the bottom edge.
    std::vector<int> m_TopWall;
    /// Row by row, the wall left of each chip and the right edge; and then one spare entry.
    std::vector<int> m_LeftWall;
};

}  // namespace fluffin
