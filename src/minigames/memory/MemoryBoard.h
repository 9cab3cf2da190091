#pragma once

#include <vector>

#include "minigames/frame/pieces/CentredGrid.h"

namespace fluffin {

/// One deal of the memory game: distinct pairs on a grid that grows with the board's number.
class MemoryBoard {
public:
    static constexpr int MAX_TYPE = 11;
    static constexpr int kMaxCards = 16;

    MemoryBoard() = default;
    /// Deals the board of that number within a play, counted from 0.
    explicit MemoryBoard(int number);

    int CardCount() const { return static_cast<int>(m_Faces.size()); }
    int Face(int card) const { return m_Faces.at(card); }
    glm::vec2 Position(int card) const { return m_Grid.Position(card); }

private:
    CentredGrid m_Grid;
    std::vector<int> m_Faces;
};

}  // namespace fluffin
