/*
 * Answers wall questions from the two lists and opens single walls in them. Everything rests on
 * the indexing: the top walls have one entry a row for each column, the left walls one more for
 * the right edge. An Area picks a block of either list through its stride, and EntriesIn gives the
 * matching indexes, which are chips in the search for dead ends and wall entries in the removal.
 */
#include "walk/rules/MazeWalls.h"
#include "frame/consts/Maze.h"

#include <algorithm>

namespace fluffin {
namespace {

/// A block of a wall list. The ends are excluded.
struct Area {
    int firstColumn, endColumn, firstRow, endRow;
    int stride = Consts::MAP_WIDTH;
};

constexpr Area kBottomRow{0, Consts::MAP_WIDTH, Consts::MAP_HEIGHT - 1, Consts::MAP_HEIGHT};
constexpr Area kTopRow{0, Consts::MAP_WIDTH, 0, 1};
constexpr Area kInnerChips{1, Consts::MAP_WIDTH - 1, 1, Consts::MAP_HEIGHT - 1};
// Left walls of columns 2 to 5 in rows 2 to 6, twenty in all. With the stride of 8, row 2 and
// column 2 give entry 18.
constexpr Area kRemovableLeftWalls{2, 6, 2, 7, Consts::MAP_WALL_WIDTH};
constexpr Area kRemovableTopWalls{2, 5, 2, 8};

std::vector<int> EntriesIn(Area area, const auto& isWanted) {
    std::vector<int> entries;
    for (int row = area.firstRow; row < area.endRow; ++row) {
        for (int column = area.firstColumn; column < area.endColumn; ++column) {
            if (const int entry = row * area.stride + column; isWanted(entry)) entries.push_back(entry);
        }
    }
    return entries;
}

Chips DeadEndsIn(Area area, const MazeWalls& walls) {
    return EntriesIn(area, [&](int chip) { return walls.isDeadEnd(chip); });
}

bool RemoveOneIn(Area area, std::vector<int>& walls) {
    const std::vector<int> standing = EntriesIn(area, [&](int entry) { return walls.at(entry) == 1; });
    if (standing.empty()) return false;
    walls.at(AnyOf(standing)) = 0;
    return true;
}

}  // namespace

bool MazeWalls::isWall(int chip, Side side) const {
    if (!isInMaze(chip)) return true;
    // Each row above adds one entry for its right edge: chip 16 lies in row 2, so its left wall is
    // entry 18.
    const int leftEntry = chip + chip / Consts::MAP_WIDTH;
    switch (side) {
    case Side::eLeft:
        return m_LeftWall.at(leftEntry) == 1;
    case Side::eRight:
        return m_LeftWall.at(leftEntry + 1) == 1;
    case Side::eUpper:
        return m_TopWall.at(chip) == 1;
    case Side::eLower:
        return m_TopWall.at(chip + Consts::MAP_WIDTH) == 1;
    }
    return true;
}

bool MazeWalls::isDeadEnd(int chip) const {
    // Exactly three, so a chip closed on all four sides does not count.
    return std::ranges::count_if(kSides, [&](Side side) { return isWall(chip, side); }) == 3;
}

Chips MazeWalls::GetStartInOrderList() const {
    return DeadEndsIn(kBottomRow, *this);
}

Chips MazeWalls::GetGoalInOrderList() const {
    return DeadEndsIn(kTopRow, *this);
}

Chips MazeWalls::i_GetSanpoWallCheck() const {
    return DeadEndsIn(kInnerChips, *this);
}

void MazeWalls::RemoveInnerWall() {
    const auto remove = [this](bool isVertical) {
        return isVertical ? RemoveOneIn(kRemovableLeftWalls, m_LeftWall) : RemoveOneIn(kRemovableTopWalls, m_TopWall);
    };
    const bool isVertical = Random::Range(0, 2) == 1;
    // With none left of the drawn kind, the other is tried, so a wall is opened as long as either
    // block has one.
    if (!remove(isVertical)) remove(!isVertical);
}

}  // namespace fluffin
