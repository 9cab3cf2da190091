/*
 * Moves, matches and refills the items of a grid kept in one array. A dragged line is shifted with
 * SetLineOffset, i_SortPuzzle brings array order and cells back into agreement, and VanishGroups
 * removes groups and starts the fall that Fall advances frame by frame until nothing moves. The
 * cell arithmetic and the search treat an array index as a cell number, so the board has to be
 * sorted again after a line has moved or a fall has ended.
 */
#include "minigames/match/MatchBoard.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace fluffin {
namespace {

constexpr float kCell = MatchBoard::kCellSize;
constexpr float MOST_UNDER_POSITION = -306;
constexpr glm::vec2 kFirstCell{-184, MOST_UNDER_POSITION};
constexpr glm::vec2 kPressOrigin{-240, MOST_UNDER_POSITION - kCell / 2};

// How near to a whole cell a dragged line snaps onto it.
constexpr float kRowSnap = 24;
constexpr float kColumnSnap = 30;

// A column is flung on by a part of the drag, glides to a little above its cells and then drops onto them.
constexpr float kColumnFlingRate = 0.45f;
constexpr float kColumnFlingLimit = 60;
constexpr float kColumnRounding = 39;
constexpr float kColumnOvershoot = 30;

constexpr size_t kSmallestGroup = 3;
constexpr float kFallSpeed = 23;  // per frame
constexpr float kLandingReach = kFallSpeed / 4;
constexpr float kSameColumn = 12;

int RandomPicture() {
    return Random::Range(0, MatchBoard::NowTypeMax);
}

/// Into (-span / 2, span / 2].
float Wrap(float value, float span) {
    // In a row, whose span is 552, the last cell at x 276 stays put, while one cell further, 368,
    // becomes -184, the first cell.
    return value - span * std::ceil(value / span - 0.5f);
}

int CellOf(glm::vec2 position) {
    // The fraction is dropped, so an item less than a cell above its place still counts there;
    // that absorbs the 30 by which a released column overshoots.
    const glm::ivec2 cell((position - kFirstCell) / kCell);
    return cell.x + cell.y * MatchBoard::kWidth;
}

}  // namespace

MatchBoard::MatchBoard() {
    for (int cell = 0; cell < kItemCount; ++cell) m_MatchingPuzzleList[cell] = {CellPosition(cell), RandomPicture()};
}

glm::vec2 MatchBoard::CellPosition(int cell) {
    return kFirstCell + kCell * glm::vec2(cell % kWidth, cell / kWidth);
}

glm::ivec2 MatchBoard::CellAt(glm::vec2 point) {
    const glm::ivec2 cell((point - kPressOrigin) / kCell);
    return {std::clamp(cell.x, 0, kWidth - 1), std::clamp(cell.y, 0, kHeight - 1)};
}

float MatchBoard::SnappedOffset(Line line, float drag) {
    const float nearest = std::round(drag / kCell) * kCell;
    // A drag of 120 is 28 away from one cell, so a column snaps to 92 while a row stays at 120.
    return std::abs(drag - nearest) <= (line.isRow ? kRowSnap : kColumnSnap) ? nearest : drag;
}

float MatchBoard::ReleaseOffset(Line line, float offset, float drag) {
    if (line.isRow) return std::floor(offset / kCell + 0.5f) * kCell;

    // For a column dragged by 120 and snapped to 92 the fling adds 54; 92 + 54 + 39 = 185 reaches
    // two cells, so it glides to 184 + 30 = 214.
    const float fling = std::clamp(kColumnFlingRate * drag, -kColumnFlingLimit, kColumnFlingLimit);
    return std::floor((offset + fling + kColumnRounding) / kCell) * kCell + kColumnOvershoot;
}

void MatchBoard::SetLineOffset(Line line, float offset) {
    for (int cell = 0; cell < kItemCount; ++cell) {
        glm::vec2& position = m_MatchingPuzzleList[cell].position;
        if (line.isRow && cell / kWidth == line.index) {
            position.x = Wrap(CellPosition(cell).x + offset, kWidth * kCell);
        } else if (!line.isRow && cell % kWidth == line.index) {
            position.y = Wrap(CellPosition(cell).y + offset, kHeight * kCell);
        }
    }
}

void MatchBoard::i_SortPuzzle() {
    std::ranges::sort(m_MatchingPuzzleList, {}, [](const MatchPuzzle& item) { return CellOf(item.position); });
    for (MatchPuzzle& item : m_MatchingPuzzleList) item.position = CellPosition(CellOf(item.position));
}

std::vector<MatchBoard::Group> MatchBoard::VanishGroups() {
    std::vector<Group> groups;
    Checked isCheck{};
    std::array<int, kWidth> removedInColumn{};
    for (int start = 0; start < kItemCount; ++start) {
        std::vector<int> cells;
        i_BlockVanishSearch(start % kWidth, start / kWidth, Item(start).picture, isCheck, cells);
        if (cells.size() < kSmallestGroup) continue;

        Group& group = groups.emplace_back();
        for (const int cell : cells) {
            MatchPuzzle& item = m_MatchingPuzzleList[cell];
            group.push_back(item);
            // Three items removed from one column wait at y 430, 522 and 614, clear of the top row
            // at 338 and of each other. The group's copy is made first, to keep the old place and
            // picture.
            item.position.y = MOST_UNDER_POSITION + kCell * (kHeight + removedInColumn[cell % kWidth]++);
            item.picture = RandomPicture();
        }
    }
    // Supported items are released too; they land again in the first Fall without moving.
    for (MatchPuzzle& item : m_MatchingPuzzleList) item.isFall = !groups.empty();
    return groups;
}

void MatchBoard::i_BlockVanishSearch(int column, int row, int picture, Checked& isCheck,
                                     std::vector<int>& cells) const {
    // The hidden last column and row never belong to a group, so matches do not run around the
    // edges.
    if (column < 0 || column >= kWidth - 1 || row < 0 || row >= kHeight - 1) return;
    const int cell = column + row * kWidth;
    if (isCheck[cell] || Item(cell).picture != picture) return;

    // Marked before recursing, or two neighbours would call each other without end. A refilled
    // cell stays marked and cannot join a later group in the same pass.
    isCheck[cell] = true;
    cells.push_back(cell);
    i_BlockVanishSearch(column - 1, row, picture, isCheck, cells);
    i_BlockVanishSearch(column + 1, row, picture, isCheck, cells);
    i_BlockVanishSearch(column, row + 1, picture, isCheck, cells);
    i_BlockVanishSearch(column, row - 1, picture, isCheck, cells);
}

int MatchBoard::Fall() {
    // Landing is tried for the whole list before anything moves. An item listed before its carrier
    // may still sink 23 into it, and is lifted to the top on the next frame.
    for (MatchPuzzle& item : m_MatchingPuzzleList) {
        if (item.isFall) TryToLand(item);
    }
    int moved = 0;
    for (MatchPuzzle& item : m_MatchingPuzzleList) {
        if (!item.isFall) continue;
        item.position.y -= kFallSpeed;
        ++moved;
    }
    return moved;
}

bool MatchBoard::isFalling() const {
    return std::ranges::any_of(m_MatchingPuzzleList, &MatchPuzzle::isFall);
}

/// An item may have sunk into the stack by the time it finds a carrier, so it always goes to the top.
void MatchBoard::TryToLand(MatchPuzzle& item) {
    const float reach = item.position.y - kLandingReach;
    bool isCarried = reach <= MOST_UNDER_POSITION;
    float top = MOST_UNDER_POSITION;
    for (const MatchPuzzle& other : m_MatchingPuzzleList) {
        if (other.isFall || std::abs(other.position.x - item.position.x) >= kSameColumn) continue;
        isCarried = isCarried || std::abs(other.position.y - reach) <= kCell;
        top = std::max(top, other.position.y + kCell);
    }
    if (!isCarried) return;

    item.position.y = top;
    item.isFall = false;
}

}  // namespace fluffin
