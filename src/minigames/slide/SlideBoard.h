#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace fluffin {

/// Where the pieces of a sliding puzzle lie. Cells count row by row from the top left, and piece n belongs in cell n.
class SlideBoard {
public:
    /// Starts a solved board of `width` x `width` cells from which `missingPiece` is left out.
    void Reset(int width, int missingPiece);
    /// Moves a random neighbour into the gap, but never the piece that the step before moved.
    void i_RandomShuffle();
    /// Exchanges a piece with the gap.
    void Slide(int piece);

    /// The unit step, y up, that takes a piece into the gap; none unless it lies next to it.
    std::optional<glm::vec2> Directions(int piece) const;
    bool CheckAllDefaultPosition() const;

    int PieceCount() const { return static_cast<int>(m_NowIndex.size()); }
    int MissingPiece() const { return m_MissingPiece; }
    int NowIndex(int piece) const { return m_NowIndex.at(piece); }
    int SpacePiece() const { return NowIndex(m_MissingPiece); }

private:
    glm::ivec2 ColumnAndRow(int cell) const { return {cell % m_Width, cell / m_Width}; }
    int i_RetNowIndexTONoLimit(int cell) const;

    int m_Width = 0;
    int m_MissingPiece = 0;
    std::vector<int> m_NowIndex;
    int prevIndex = -1;
};

}  // namespace fluffin
