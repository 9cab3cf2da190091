/*
 * Carves a maze by a random depth-first walk that starts with all walls standing and opens one
 * wall for each cell it newly reaches.
 */
#include "actiongames/pipes/PipeMaze.h"

#include "frame/utility/Shuffle.h"

namespace fluffin {

PipeMaze::PipeMaze(int width, int height) : m_Width(width), m_Cells(width * height, Initial) {
    RandomGenerator rng;
    const int x = rng.Next(width);
    const int y = rng.Next(height);
    VisitCell(y * width + x, rng);
}

// Looks at the grid alone, not at walls. The column tests matter at the edges: in a maze six wide,
// cell 6 has no Left neighbour, although cell 5 exists.
std::optional<int> PipeMaze::Neighbour(int cell, CellState side) const {
    const int column = cell % m_Width;
    if (side == Left && column > 0) return cell - 1;
    if (side == Right && column < m_Width - 1) return cell + 1;
    if (side == Top && cell >= m_Width) return cell - m_Width;
    if (side == Bottom && cell + m_Width < std::ssize(m_Cells)) return cell + m_Width;
    return std::nullopt;
}

void PipeMaze::VisitCell(int cell, RandomGenerator& rng) {
    m_Cells.at(cell) |= Visited;
    std::vector<CellState> innerWalls;
    for (const CellState wall : {Left, Top, Right, Bottom}) {
        if (Neighbour(cell, wall)) innerWalls.push_back(wall);
    }

    Shuffle<CellState> walls(innerWalls, rng);
    while (const std::optional<CellState> wall = walls.Next()) {
        const std::optional<int> neighbour = Neighbour(cell, *wall);
        // The recursion below may have reached this neighbour since the list was made; opening
        // another wall to it would create a loop.
        if (!neighbour || HasFlag(*neighbour, Visited)) continue;
        m_Cells.at(cell) &= ~*wall;
        m_Cells.at(*neighbour) &= ~OppositeWall(*wall);
        VisitCell(*neighbour, rng);
    }
}

}  // namespace fluffin
