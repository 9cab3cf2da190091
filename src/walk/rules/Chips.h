#pragma once

#include <array>
#include <vector>

#include "frame/consts/Maze.h"
#include "frame/consts/ToInt.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace fluffin {

/// The maze's chips are numbered row by row from the top left.
using Chips = std::vector<int>;

inline constexpr int kNoChip = -1;
inline constexpr int kBottomRowStart = Consts::MAP_CHIP_MAX - Consts::MAP_WIDTH;
inline constexpr float kChipSize = Consts::FLOAR_CHIP_SIZE;
inline constexpr float kMazeBottom = Consts::FIRST_POSITION_Y - Consts::TOUCH_AREA_SIZE_Y;

/// A walk is three mazes in a row.
inline constexpr int kRoundCount = 3;
inline constexpr int kLastRound = kRoundCount - 1;

enum class Side { eLeft, eRight, eUpper, eLower };
inline constexpr std::array kSides = {Side::eLeft, Side::eRight, Side::eUpper, Side::eLower};

constexpr int ChipAt(int column, int row) {
    return column + row * Consts::MAP_WIDTH;
}

constexpr bool isInMaze(int chip) {
    return chip >= 0 && chip < Consts::MAP_CHIP_MAX;
}

/// Knows nothing of the maze's edges, where there is always a wall.
constexpr int ChipBeyond(int chip, Side side) {
    constexpr std::array steps = {-1, 1, -Consts::MAP_WIDTH, Consts::MAP_WIDTH};
    return chip + steps.at(ToInt(side));
}

inline Vec2 ChipCentre(int chip) {
    const Vec2 cell(chip % Consts::MAP_WIDTH, chip / Consts::MAP_WIDTH);
    return Vec2(Consts::FIRST_POSITION_X, Consts::FIRST_POSITION_Y) + (cell + 0.5f) * Vec2(kChipSize, -kChipSize);
}

/// The chip under a point of the maze. A boundary belongs to the chip to its right, or below it.
inline int NowNumberGet(Vec2 point) {
    const Vec2 cell = glm::abs(point - Vec2(Consts::FIRST_POSITION_X, Consts::FIRST_POSITION_Y)) / kChipSize;
    return ChipAt(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

/// A random entry. Throws when there is none.
template <class T>
const T& AnyOf(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

}  // namespace fluffin
