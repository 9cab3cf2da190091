/*
 * Keeps the puzzle as a list from piece to cell, in which the gap is simply the cell of the
 * missing piece. Moves swap two entries, so the list stays a permutation of the cells that Reset
 * fills in.
 */
#include "minigames/slide/SlideBoard.h"

#include <algorithm>
#include <array>

#include "minigames/frame/pieces/Lots.h"

namespace fluffin {
namespace {

/// Left, right, above and below, in columns and rows.
constexpr std::array<glm::ivec2, 4> kNeighbours = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

}  // namespace

void SlideBoard::Reset(int width, int missingPiece) {
    m_Width = width;
    m_MissingPiece = missingPiece;
    m_NowIndex = NumbersBelow(width * width);
}

void SlideBoard::i_RandomShuffle() {
    // On a board at least two cells wide, each cell has two or more neighbours, so ruling out the
    // last piece still leaves a move.
    while (true) {
        const glm::ivec2 at = ColumnAndRow(SpacePiece()) + AnyOf(kNeighbours);
        if (at.x < 0 || at.x >= m_Width || at.y < 0 || at.y >= m_Width) continue;

        const int piece = i_RetNowIndexTONoLimit(at.x + at.y * m_Width);
        if (piece == prevIndex) continue;

        prevIndex = piece;
        Slide(piece);
        return;
    }
}

void SlideBoard::Slide(int piece) {
    std::swap(m_NowIndex.at(piece), m_NowIndex.at(m_MissingPiece));
}

std::optional<glm::vec2> SlideBoard::Directions(int piece) const {
    const glm::ivec2 toGap = ColumnAndRow(SpacePiece()) - ColumnAndRow(NowIndex(piece));
    if (std::abs(toGap.x) + std::abs(toGap.y) != 1) return std::nullopt;
    // Rows count downwards, so y is negated: at width 3, a piece in cell 1 above a gap in cell 4
    // gives (0, -1).
    return glm::vec2(toGap.x, -toGap.y);
}

bool SlideBoard::CheckAllDefaultPosition() const {
    return std::ranges::is_sorted(m_NowIndex);
}

int SlideBoard::i_RetNowIndexTONoLimit(int cell) const {
    return static_cast<int>(std::ranges::find(m_NowIndex, cell) - m_NowIndex.begin());
}

}  // namespace fluffin
