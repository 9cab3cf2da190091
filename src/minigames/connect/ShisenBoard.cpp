/*
 * Holds the tiles and finds the paths between them. i_VanishCheck tries four starting directions,
 * and Walk searches each one depth first, with the path serving as its stack. Each failed attempt
 * takes back its own part, so the next one starts from a correct path.
 */
#include "minigames/connect/ShisenBoard.h"

#include <algorithm>

#include "minigames/frame/pieces/Lots.h"

namespace fluffin {
namespace {

// Ten pictures of six tiles fill the 6 * 10 cells inside the ring exactly. With fewer tiles, the
// search for an unused picture in i_CardShuffle would never end.
constexpr int kPicturesInPlay = 10;
constexpr int kTilesPerPicture = 6;
constexpr size_t kMaxSegments = 3;

constexpr glm::ivec2 eUP{0, 1};
constexpr glm::ivec2 eDown{0, -1};
constexpr glm::ivec2 eLeft{-1, 0};
constexpr glm::ivec2 eRight{1, 0};

glm::ivec2 ColumnAndRow(int cell) {
    return {cell % ShisenBoard::kWidth, cell / ShisenBoard::kWidth};
}

/// The shortest-looking start comes first, so that the path drawn is the one that the player had in mind.
std::array<glm::ivec2, 4> FirstDirections(glm::ivec2 toGoal) {
    const glm::ivec2 vertical = toGoal.y >= 0 ? eUP : eDown;
    const glm::ivec2 horizontal = toGoal.x >= 0 ? eRight : eLeft;
    // The longer offset goes first: (2, 3) gives up, right, left, down. Equal offsets start
    // horizontally.
    if (std::abs(toGoal.x) < std::abs(toGoal.y)) return {vertical, horizontal, -horizontal, -vertical};
    return {horizontal, vertical, -vertical, -horizontal};
}

glm::ivec2 TurnTowards(glm::ivec2 toGoal, glm::ivec2 direction) {
    if (direction.x == 0) return toGoal.x > 0 ? eRight : eLeft;
    return toGoal.y > 0 ? eUP : eDown;
}

}  // namespace

void ShisenBoard::i_CardShuffle() {
    std::vector<int> pictures = NumbersBelow(TYPE_MAX);
    while (pictures.size() > kPicturesInPlay) DrawLot(pictures);

    std::array<int, kPicturesInPlay> uses{};
    int previous = -1;
    for (int row = 1; row < kHeight - 1; ++row) {
        for (int column = 1; column < kWidth - 1; ++column) {
            int pick = Random::Range(0, kPicturesInPlay);
            // A second draw makes equal neighbours rare without ruling them out.
            if (pick == previous) pick = Random::Range(0, kPicturesInPlay);
            while (uses[pick] == kTilesPerPicture) pick = (pick + 1) % kPicturesInPlay;
            ++uses[pick];
            previous = pick;
            SetPicture(column + row * kWidth, pictures[pick]);
        }
    }
}

void ShisenBoard::i_ShuffleCard() {
    std::vector<int> cells = NumbersBelow(kCellCount);
    std::erase_if(cells, [this](int cell) { return !isTile(cell); });
    // Six tiles make two exchanges, and the two cells left over keep their pictures.
    while (cells.size() > 2) {
        const int first = DrawLot(cells);
        const int second = DrawLot(cells);
        std::swap(m_Pictures[first], m_Pictures[second]);
    }
}

ShisenBoard::Path ShisenBoard::i_VanishCheck(int firstCell, int secondCell) const {
    const glm::ivec2 start = ColumnAndRow(firstCell);
    const glm::ivec2 goal = ColumnAndRow(secondCell);
    Path path;
    for (const glm::ivec2 direction : FirstDirections(goal - start)) {
        if (Walk(start, direction, goal, path)) break;
    }
    return path;
}

bool ShisenBoard::isCleared() const {
    return std::ranges::count(m_Pictures, kEmpty) == kCellCount;
}

bool ShisenBoard::isFree(glm::ivec2 at) const {
    // The range is tested first, since a column of -1 would otherwise be read as the end of the
    // row below.
    return at.x >= 0 && at.x < kWidth && at.y >= 0 && at.y < kHeight && !isTile(at.x + at.y * kWidth);
}

/// Extends `path` to the goal by going straight on and trying a turn at every cell. Leaves it unchanged on failure.
bool ShisenBoard::Walk(glm::ivec2 from, glm::ivec2 direction, glm::ivec2 goal, Path& path) const {
    path.push_back({direction, 0});
    for (glm::ivec2 at = from + direction;; at += direction) {
        ++path.back().Step;
        // The goal holds a tile itself, so it must be recognised before isFree stops the walk.
        if (at == goal) return true;
        if (!isFree(at)) break;
        // Only a turn towards the goal is tried. From (1, 1) to (3, 4) on free cells, the walk
        // starts upwards and ends as up 1, right 2, up 2.
        if (path.size() < kMaxSegments && Walk(at, TurnTowards(goal - at, direction), goal, path)) return true;
    }
    path.pop_back();
    return false;
}

}  // namespace fluffin
