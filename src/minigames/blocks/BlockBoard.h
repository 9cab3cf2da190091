#pragma once

#include <bitset>
#include <map>
#include <optional>

#include "minigames/blocks/PanelInfo.h"
#include "minigames/frame/pieces/CentredGrid.h"

namespace fluffin {

/// The rules of the block placing game. A piece's place is the cell under the top left of its bounding box.
class BlockBoard {
public:
    static constexpr int kSide = 10;
    static constexpr int kCells = kSide * kSide;
    static constexpr float PANEL_SIZE = 44;
    static constexpr CentredGrid kGrid{kSide, kSide, PANEL_SIZE, {0, PANEL_SIZE / 2}};

    struct Cleared {
        int rows = 0;
        int columns = 0;
        /// The frame that each emptied cell showed.
        std::map<int, int> frames;
    };

    /// The cells of `holes` are no part of the board: they take no block, and lines are full without them.
    explicit BlockBoard(std::bitset<kCells> holes = {}) : m_Holes(holes) {}

    static std::optional<int> CellAt(glm::vec2 point);
    bool isIntrusionDisabled(int cell) const { return m_Holes.test(cell); }
    /// None for an empty cell.
    std::optional<int> FrameAt(int cell) const { return m_Frames.at(cell); }

    /// Whether the piece fits there.
    bool setItemcheck(const PanelInfo& shape, int place) const;
    bool FitsAnywhere(const PanelInfo& shape) const;
    /// Puts down a piece that fits, and empties the lines that it fills. A cell may count for a row and a column.
    Cleared Place(const PanelInfo& shape, int place);

private:
    Cleared i_DeletePanelCheck();
    /// Notes the line's cells if it is full.
    bool CollectLine(int first, int stride, Cleared& cleared) const;

    std::bitset<kCells> m_Holes;
    std::array<std::optional<int>, kCells> m_Frames;
};

}  // namespace fluffin
