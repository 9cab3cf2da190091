#pragma once

#include <optional>
#include <vector>

#include "platform/core/Random.h"

namespace fluffin {

/// A random maze with exactly one path between any two cells. Cells are numbered row by row from the top left.
class PipeMaze {
public:
    /// A side's bit is set while its wall stands.
    enum CellState { Top = 1, Right = 2, Bottom = 4, Left = 8, Initial = 15, Visited = 128 };

    PipeMaze(int width, int height);

    static CellState OppositeWall(CellState wall) { return CellState((wall >> 2 | wall << 2) & Initial); }

    bool HasFlag(int cell, CellState state) const { return (m_Cells.at(cell) & state) == state; }
    int Walls(int cell) const { return m_Cells.at(cell) & Initial; }
    /// The cell beyond a side; none at the border.
    std::optional<int> Neighbour(int cell, CellState side) const;

private:
    void VisitCell(int cell, RandomGenerator& rng);

    int m_Width;
    std::vector<int> m_Cells;
};

}  // namespace fluffin
