#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace fluffin {

/// The items of the row and column game, on a torus whose last column and last row are out of sight.
/// At rest, item i lies in column i % width and row i / width, with row 0 at the bottom.
class MatchBoard {
public:
    static constexpr int kWidth = 6;
    static constexpr int kHeight = 8;
    static constexpr int kItemCount = kWidth * kHeight;
    static constexpr int kVisibleCount = (kWidth - 1) * (kHeight - 1);
    static constexpr int NowTypeMax = 6;
    static constexpr float kCellSize = 92;

    struct MatchPuzzle {
        glm::vec2 position{};
        int picture = 0;
        bool isFall = false;
    };
    /// The items of one group as they were before it vanished.
    using Group = std::vector<MatchPuzzle>;

    /// A row or a column.
    struct Line {
        bool isRow = true;
        int index = 0;
    };

    /// Fills the board at random; it may hold groups.
    MatchBoard();

    static glm::vec2 CellPosition(int cell);
    /// The column and the row that a press at this point takes hold of.
    static glm::ivec2 CellAt(glm::vec2 point);
    /// Where a line lies while the finger has moved by `drag`: it clings to whole cells.
    static float SnappedOffset(Line line, float drag);
    /// The offset to which a line glides when it is let go at `offset` after a whole movement of `drag`.
    static float ReleaseOffset(Line line, float offset, float drag);

    /// Moves a line's items by `offset` from their cells, wrapping around.
    void SetLineOffset(Line line, float offset);
    /// Puts every item on its cell and restores the order.
    void i_SortPuzzle();

    /// Takes away every visible group of three or more, and queues new items above the board.
    std::vector<Group> VanishGroups();
    /// One frame of the fall that follows a vanish. Returns how many items moved.
    int Fall();
    bool isFalling() const;

    const MatchPuzzle& Item(int index) const { return m_MatchingPuzzleList.at(index); }
    void SetPicture(int index, int picture) { m_MatchingPuzzleList.at(index).picture = picture; }

private:
    using Checked = std::array<bool, kItemCount>;

    void i_BlockVanishSearch(int column, int row, int picture, Checked& isCheck, std::vector<int>& cells) const;
    void TryToLand(MatchPuzzle& item);

    std::array<MatchPuzzle, kItemCount> m_MatchingPuzzleList;
};

}  // namespace fluffin
