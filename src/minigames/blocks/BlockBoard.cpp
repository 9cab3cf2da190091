/*
 * Keeps the cells of the block placing game and applies its rules, without drawing anything. A
 * caller turns a point into a cell, asks whether the piece fits there, and only then places it.
 * Placing writes the blocks and clears full lines in the same call, and returns what was cleared
 * for scoring and effects.
 */
#include "minigames/blocks/BlockBoard.h"

#include <algorithm>

#include "platform/core/Math.h"

namespace fluffin {
namespace {

// Cells are numbered row by row: block (1, 2) of a piece at place 23 lies on 23 + 20 + 1 = 44.
int CellUnder(glm::ivec2 block, int place) {
    return place + block.y * BlockBoard::kSide + block.x;
}

}  // namespace

std::optional<int> BlockBoard::CellAt(glm::vec2 point) {
    for (int cell = 0; cell < kCells; ++cell) {
        if (Rect::Around(kGrid.Position(cell), Vec2(PANEL_SIZE)).Contains(point)) return cell;
    }
    return std::nullopt;
}

bool BlockBoard::setItemcheck(const PanelInfo& shape, int place) const {
    // Must come before the cells are looked at, or a piece would wrap into the next row: at place
    // 28 a width of 3 gives 8 + 3 = 11, which is over 10.
    if (place % kSide + shape.m_PanelWidth > kSide || place / kSide + shape.Height() > kSide) return false;
    return std::ranges::none_of(shape.Blocks(), [&](glm::ivec2 block) {
        const int cell = CellUnder(block, place);
        return isIntrusionDisabled(cell) || FrameAt(cell);
    });
}

bool BlockBoard::FitsAnywhere(const PanelInfo& shape) const {
    for (int place = 0; place < kCells; ++place) {
        if (setItemcheck(shape, place)) return true;
    }
    return false;
}

BlockBoard::Cleared BlockBoard::Place(const PanelInfo& shape, int place) {
    // Nothing is checked here: a piece that doesn't fit would overwrite blocks or make at() throw.
    for (const glm::ivec2 block : shape.Blocks()) m_Frames.at(CellUnder(block, place)) = shape.m_FrameIndex;
    return i_DeletePanelCheck();
}

BlockBoard::Cleared BlockBoard::i_DeletePanelCheck() {
    Cleared cleared;
    for (int line = 0; line < kSide; ++line) {
        if (CollectLine(line * kSide, 1, cleared)) ++cleared.rows;
        if (CollectLine(line, kSide, cleared)) ++cleared.columns;
    }
    // Cells are emptied after all lines have been tested, so a row and a column that cross both
    // count.
    for (const auto& [cell, frame] : cleared.frames) m_Frames.at(cell).reset();
    return cleared;
}

bool BlockBoard::CollectLine(int first, int stride, Cleared& cleared) const {
    std::map<int, int> frames;
    for (int i = 0; i < kSide; ++i) {
        const int cell = first + i * stride;
        if (isIntrusionDisabled(cell)) continue;
        const std::optional<int> frame = FrameAt(cell);
        if (!frame) return false;
        frames.emplace(cell, *frame);
    }
    // Reached only by a full line, so a broken one leaves no trace. The map keeps a crossing cell
    // once.
    cleared.frames.insert(frames.begin(), frames.end());
    // A line made up of holes alone doesn't count as full.
    return !frames.empty();
}

}  // namespace fluffin
