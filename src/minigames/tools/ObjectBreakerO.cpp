#include "minigames/tools/ObjectBreakerO.h"

#include <algorithm>
#include <array>

#include "minigames/frame/pieces/Lots.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace fluffin {
namespace {

constexpr int kSide = 3;
constexpr int kTopLevel = 2;
constexpr int ALL_NUM = 144;
constexpr int kQuietRejections = 100;
constexpr glm::vec2 kFirstCell{-168, 160};
constexpr float OBJECT_SIZE_X = 42;
constexpr float OBJECT_SIZE_Y = 60;
constexpr glm::vec2 kPitch{OBJECT_SIZE_X, -OBJECT_SIZE_Y};
constexpr float WIDE_STRAIN = 2;
constexpr float HIGH_STRAIN = 11;
constexpr glm::vec2 kShiftPerLevel{WIDE_STRAIN, HIGH_STRAIN};

/// One bit for each of the nine places of a block, row by row from the top left.
enum eBLOCK_POINT {
    eBLOCK_LEFTUP = 1,
    eBLOCK_CENTERUP = 2,
    eBLOCK_RIGHTUP = 4,
    eBLOCK_LEFT = 8,
    eBLOCK_CENTER = 16,
    eBLOCK_RIGHT = 32,
    eBLOCK_LEFTDOWN = 64,
    eBLOCK_CENTERDOWN = 128,
    eBLOCK_RIGHTDOWN = 256,
    eALL = 511,
};
constexpr int kCornersA = eBLOCK_LEFTUP | eBLOCK_RIGHTDOWN;
constexpr int kCornersB = eBLOCK_RIGHTUP | eBLOCK_LEFTDOWN;
constexpr int kCross = eBLOCK_CENTERUP | eBLOCK_LEFT | eBLOCK_CENTER | eBLOCK_RIGHT | eBLOCK_CENTERDOWN;

/// In cells, for the digits 1 to 4 of a pattern: on the cell, half a cell lower, half to the right, and both.
constexpr std::array<glm::vec2, 4> kOffsets{{{0, 0}, {0, 0.5f}, {0.5f, 0}, {0.5f, 0.5f}}};

struct STRUCT_PATTERN {
    int m_BlockNumber;
    /// For each level, its rows from the top with a space between them. 0 is no tile.
    std::array<std::string_view, kSide> m_SettingPoint;

    /// Whether it may stand at that one of the nine places.
    constexpr bool FLAGCHEKER(int block) const { return (m_BlockNumber & 1 << block) != 0; }
};

constexpr std::array<STRUCT_PATTERN, 21> kPatterns{{
    {eALL, {"111 111 111", "111 101 111", "111 000 111"}},
    {eALL, {"111 111 111", "222 222 000", "000 111 000"}},
    {eALL, {"111 111 111", "330 330 330", "010 010 010"}},
    {kCornersA, {"001 011 111", "000 001 011", "000 000 001"}},
    {kCornersB, {"100 110 111", "000 100 110", "000 000 100"}},
    {kCornersA, {"111 110 100", "110 100 000", "100 000 000"}},
    {kCornersB, {"111 011 001", "011 001 000", "001 000 000"}},
    {eALL, {"111 111 111", "440 440 000", "000 010 000"}},
    {kCross, {"111 111 111", "111 111 111", "111 111 111"}},
    {kCross, {"111 111 111", "111 111 111", "010 101 010"}},
    {kCornersA, {"001 011 111", "001 011 111", "001 011 111"}},
    {kCornersB, {"100 110 111", "100 110 111", "100 110 111"}},
    {kCornersA, {"111 110 100", "111 110 100", "111 110 100"}},
    {kCornersB, {"111 011 001", "111 011 001", "111 011 001"}},
    {kCornersA, {"101 011 111", "101 011 111", "101 011 111"}},
    {kCornersB, {"101 110 111", "101 110 111", "101 110 111"}},
    {kCornersA, {"111 110 101", "111 110 101", "111 110 101"}},
    {kCornersB, {"111 011 101", "111 011 101", "111 011 101"}},
    {eALL, {"111 111 111", "111 111 111", "000 000 000"}},
    {eALL, {"111 111 111", "000 000 000", "000 000 000"}},
    {eALL, {"101 010 101", "101 010 101", "101 010 101"}},
}};

const STRUCT_PATTERN& DrawPattern(int block) {
    for (;;) {
        const STRUCT_PATTERN& pattern = AnyOf(kPatterns);
        if (pattern.FLAGCHEKER(block)) return pattern;
    }
}

void i_SettingPattern(Stage& stage, const STRUCT_PATTERN& pattern, int block) {
    for (int level = 0; level <= kTopLevel; ++level) {
        for (int cell = 0; cell < kSide * kSide; ++cell) {
            const int row = cell / kSide;
            const int column = cell % kSide;
            const char digit = pattern.m_SettingPoint.at(level).at(row * (kSide + 1) + column);
            if (digit == '0') continue;

            const glm::vec2 onGrid(block % kSide * kSide + column, block / kSide * kSide + row);
            const glm::vec2 position = kFirstCell + kPitch * (onGrid + kOffsets.at(digit - '1'));
            stage.push_back({position, level, position + kShiftPerLevel * static_cast<float>(level)});
        }
    }
}

/// Takes the last tiles of the top level, or, if there are too few of those, the last tiles of all.
void Trim(Stage& stage, int count) {
    if (std::ranges::count(stage, kTopLevel, &TilePlace::level) < std::ssize(stage) - count) {
        Log::Line("たりないので上からセット");
        stage.resize(count);
        return;
    }
    Log::Line("削除");
    for (auto index = std::ssize(stage) - 1; std::ssize(stage) > count; --index) {
        if (stage.at(index).level == kTopLevel) stage.erase(stage.begin() + index);
    }
}

}  // namespace

Stage ObjectBreakerO::i_BUILD() {
    Stage stage = i_LotteryPattern();
    while (std::ssize(stage) < ALL_NUM) {
        if (++SafeCounter >= kQuietRejections) Log::Line("セーフティー");
        stage = i_LotteryPattern();
    }
    Trim(stage, kHongKongTiles.TileCount());
    return stage;
}

Stage ObjectBreakerO::i_LotteryPattern() const {
    Stage stage;
    for (int block = 0; block < kSide * kSide; ++block) i_SettingPattern(stage, DrawPattern(block), block);
    return stage;
}

}  // namespace fluffin
