#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace fluffin {

/// The stacks of the exchange game and the blocks that fall onto them. Cells are numbered from the bottom left.
class ExChangeBoard {
public:
    static constexpr int BLOCK_WIDTH = 7;
    static constexpr int BLOCK_HEIGHT = 12;
    static constexpr int ITEM_TYPE_MAX = 4;
    static constexpr float BLOCK_SIZE = 64;
    static constexpr float MOST_LOW_POS = -244;
    static constexpr int kCells = BLOCK_WIDTH * BLOCK_HEIGHT;

    /// A block that has not settled.
    struct Block {
        int kind = 0;
        Vec2 position{0};
        bool m_isCreateFall = false;   ///< The game sent it, and sends the next when it has landed.
        bool m_isPurPoseFall = false;  ///< The player dropped it, so it can complete a line.
    };
    /// The cells that one check emptied.
    using Vanished = std::vector<int>;

    static Vec2 i_GetIndexPosition(int cell);

    /// Fills the two bottom rows, with no three alike side by side.
    void FillStartingRows();
    /// Keeps a block waiting, and lets it go once the one before has landed.
    void i_CalcFallBlockCreate();
    /// Sends a block from above the screen at once, with no warning.
    void i_CreateFallBlock();
    /// One frame of every falling block. Gives the lines that dropped blocks completed.
    std::vector<Vanished> i_BlockFall(float distance);

    /// The settled block at a point.
    std::optional<int> TouchBlock(Vec2 point) const;
    /// Lifts a block out of its stack.
    void Take(int cell);
    /// Changes a block's kind, and removes the lines through it.
    Vanished Exchange(int cell, int kind);
    /// Removes the lines through a cell; with none, every line on the board.
    Vanished i_Check(std::optional<int> changed);
    /// False outside the board, and too near a falling block.
    bool Drop(Vec2 point, int kind);
    /// A block that has settled in the ninth row.
    std::optional<int> Overflow() const;

    std::array<std::optional<int>, kCells> m_StaticBlocks;  ///< The kind in each cell.
    std::vector<Block> m_FreeFallBlock;
    std::optional<Block> m_StanbyBlock;

private:
    bool isTaken(int cell) const { return cell < kCells && m_StaticBlocks.at(cell); }
    Block NextBlock(float height) const;
    int ChooseColumn() const;
    std::optional<int> LandingCell(Vec2 position) const;
    void MarkLine(int first, int stride, int room, std::optional<int> changed, std::bitset<kCells>& marks) const;
    void i_UnderCheck();
};

}  // namespace fluffin
