#pragma once

#include "minigames/frame/pieces/CentredGrid.h"

namespace fluffin {

/// A grid of copies of one picture, of which exactly one is its variant.
class OddQuestion {
public:
    static constexpr int DIFF_TYPE_MAX = 39;
    static constexpr int kMaxCells = 25;

    OddQuestion() = default;
    /// Draws a question. The grid grows with `pattern` from 0 to 3, and stays the same above.
    explicit OddQuestion(int pattern);

    int CellCount() const { return m_Grid.CellCount(); }
    glm::vec2 Position(int cell) const { return m_Grid.Position(cell); }
    bool isDiff(int cell) const { return cell == m_OddCell; }
    /// Each picture is followed by its variant in the sheet.
    int Frame(int cell) const { return 2 * m_Picture + (isDiff(cell) ? 1 : 0); }

private:
    CentredGrid m_Grid;
    int m_Picture = 0;
    int m_OddCell = 0;
};

}  // namespace fluffin
