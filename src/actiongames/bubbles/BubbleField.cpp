/*
 * Keeps the grid of bubbles and works out where a shot sticks, which bubbles form a colour group
 * and which have lost their hold. The geometry rests on Position and isShifted, which the hit
 * tests, neighbours and drops share. A drop slides the rows down for a few frames, then moves them
 * one index lower and flips HighLevel, so that bubbles keep their place on screen. Loose bubbles
 * are first marked by FallCheckAdvance and give up their cells in RemoveFallen.
 */
#include "actiongames/bubbles/BubbleField.h"

#include <algorithm>

#include "minigames/frame/pieces/Lots.h"
#include "platform/core/Log.h"
#include "platform/graphics/Screen.h"

namespace fluffin {
namespace {

constexpr int kTopRow = BubbleField::height - 1;
constexpr int kLastColumn = BubbleField::width - 1;
constexpr int kLowestDealtRow = 10;
constexpr int kFatalRow = 2;
constexpr int kSmallestGroup = 3;
/// The ceiling holds every bubble from this cell on: the two top rows and the last cell below them.
constexpr int kFirstHeldCell = BubbleField::kCells - 1 - 2 * BubbleField::width;

constexpr Vec2 kFirstCell{-216, -352};
constexpr float kCeilingY = 340;
/// Well inside the shot's outline, so that it slips through narrow gaps.
constexpr float kProbeReach = 10.56f;
constexpr std::array<Vec2, 4> kProbeCorners = {{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

constexpr int kDropFrames = 5;
constexpr int kFillChanceInTen = 7;

}  // namespace

void BubbleField::Deal() {
    *this = {};
    std::vector<int> bag;
    for (int cell = 0; cell < kCells; ++cell) {
        // Refilling only when empty gives each run of four cells every colour once. Cells left
        // empty get a colour too, which FillTopRow relies on when it fills the top row.
        if (bag.empty()) bag = NumbersBelow(UsedBabbleType);
        const int row = cell / width;
        const int column = cell % width;
        // A shifted row has no room for its last column, whose centre would lie at 240, past
        // kWallX. The other rows start with every second cell.
        const bool isInPattern = isShifted(row) ? column != kLastColumn : column % 2 == 0;
        m_BabblesList.at(cell) = {DrawLot(bag), isInPattern && row >= kLowestDealtRow && row != kTopRow};
    }
}

Vec2 BubbleField::Position(int cell) const {
    const int row = cell / width;
    // Three frames into a drop, the rows lie 42 * 3 / 5 = 25.2 units lower.
    const float dropped = BABBLE_SPECIAL_DISTY * FallActivateCount / kDropFrames;
    return kFirstCell + Vec2(BABBLE_SIZE * (cell % width) + (isShifted(row) ? BABBLE_HALF_SIZE : 0),
                             BABBLE_SPECIAL_DISTY * row - dropped);
}

std::optional<int> BubbleField::LandingCell(Vec2 from, Vec2 to) const {
    if (isTouchingBubble(to)) {
        // The shot sticks where it is if that cell is free, otherwise in the cell it came from; a
        // point outside all cells goes on to the ceiling test.
        if (const std::optional<int> cell = CellAt(to)) return At(*cell).isOccupied ? CellAt(from) : cell;
    }
    if (to.y + BABBLE_HALF_SIZE < kCeilingY) return {};

    const std::optional<int> cell = CellAt(from);
    if (cell) Log::Line("Set");
    return cell;
}

bool BubbleField::isTouchingBubble(Vec2 shot) const {
    return std::ranges::any_of(kProbeCorners, [&](Vec2 corner) {
        const std::optional<int> cell = CellAt(shot + corner * kProbeReach);
        return cell && At(*cell).isOccupied;
    });
}

/// The cells' squares overlap, so the order of the search decides: first a guess from a square grid, then all.
std::optional<int> BubbleField::CellAt(Vec2 point) const {
    const auto holdsPoint = [&](int cell) { return Rect::Around(Position(cell), Vec2(BABBLE_SIZE)).Contains(point); };
    // Clamped at 0, and checked against the upper bounds below, since column 10 would otherwise
    // index the next row's first cell.
    const glm::ivec2 guess = glm::max((point + kVirtualSize / 2.f) / BABBLE_SIZE, 0.f);
    for (const int row : {guess.y, guess.y + 1}) {
        if (row < height && guess.x < width && holdsPoint(Index(row, guess.x))) return Index(row, guess.x);
    }
    for (int cell = 0; cell < kCells; ++cell) {
        if (holdsPoint(cell)) return cell;
    }
    return {};
}

int BubbleField::BulletRottery() const {
    std::vector<int> colors = NumbersBelow(UsedBabbleType);
    std::erase_if(colors, [&](int color) {
        // The top row is left out: at y 362 it lies above the ceiling until the next drop.
        return std::none_of(m_BabblesList.begin(), m_BabblesList.begin() + Index(kTopRow, 0),
                            [&](const Babble& bubble) { return bubble.isOccupied && bubble.color == color; });
    });
    return colors.empty() ? 0 : DrawLot(colors);
}

std::optional<int> BubbleField::FatalCell() const {
    for (int cell = Index(kFatalRow, 0); cell <= Index(kFatalRow, kLastColumn); ++cell) {
        if (At(cell).isOccupied) return cell;
    }
    return {};
}

std::vector<int> BubbleField::LowBubbles() const {
    std::vector<int> cells = NumbersBelow(Index(kFatalRow + 1, 0));
    std::erase_if(cells, [&](int cell) { return !At(cell).isOccupied; });
    return cells;
}

std::vector<int> BubbleField::Neighbours(int cell) const {
    const int row = cell / width;
    const int column = cell % width;
    // A shifted row stands half a bubble to the right, so column 3 touches 3 and 4 in the rows
    // above and below; in an unshifted row it touches 2 and 3.
    const int diagonal = isShifted(row) ? column + 1 : column - 1;

    std::vector<int> cells;
    const auto add = [&](int y, int x) {
        if (0 <= x && x < width && 0 <= y && y < height) cells.push_back(Index(y, x));
    };
    add(row, column - 1);
    add(row, column + 1);
    add(row + 1, column);
    add(row - 1, column);
    add(row - 1, diagonal);
    if (row + 1 < kTopRow) add(row + 1, diagonal);
    return cells;
}

std::vector<int> BubbleField::FindGroup(int start) const {
    std::vector<int> group = {start};
    // The list is its own queue: cells added at the end are visited later, and the index stays
    // good when push_back moves the storage.
    for (size_t next = 0; next < group.size(); ++next) {
        for (const int cell : Neighbours(group.at(next))) {
            const bool isAlike = At(cell).isOccupied && At(cell).color == At(start).color;
            if (isAlike && !std::ranges::count(group, cell)) group.push_back(cell);
        }
    }
    if (std::ssize(group) < kSmallestGroup) return {};
    std::ranges::sort(group);
    return group;
}

/// One pass from the top right: support spreads down and to the left, but only one cell up or to the right.
std::vector<int> BubbleField::FallCheckAdvance() {
    std::array<bool, kCells> isHeld{};
    std::fill(isHeld.begin() + kFirstHeldCell, isHeld.end(), true);
    for (int cell = kCells - 1; cell >= 0; --cell) {
        // An empty cell can be marked held but passes nothing on, so a gap breaks the support.
        if (!At(cell).isOccupied || !isHeld.at(cell)) continue;
        for (const int neighbour : Neighbours(cell)) isHeld.at(neighbour) = true;
    }

    std::vector<int> loose = NumbersBelow(kCells);
    std::erase_if(loose, [&](int cell) { return !At(cell).isOccupied || isHeld.at(cell); });
    for (const int cell : loose) m_BabblesList.at(cell).isFall = true;
    return loose;
}

bool BubbleField::hasFalling() const {
    return std::ranges::any_of(m_BabblesList, &Babble::isFall);
}

void BubbleField::RemoveFallen() {
    for (Babble& bubble : m_BabblesList) {
        if (bubble.isFall) bubble = {.color = bubble.color};
    }
}

void BubbleField::StartDrop() {
    FallActivate = true;
    FallActivateCount = 0;
}

void BubbleField::AdvanceDrop() {
    if (++FallActivateCount < kDropFrames) return;

    FallActivate = false;
    FallActivateCount = 0;
    // The order matters: both row steps read isShifted before HighLevel flips, and new bubbles go
    // into row 17 before the rotation takes it down to row 16. The rotation makes up for the
    // offset going back to 0, so nothing jumps.
    FillTopRow();
    RecycleBottomRow();
    HighLevel = 1 - HighLevel;
}

void BubbleField::FillTopRow() {
    const int columns = isShifted(kTopRow) ? width - 1 : width;
    for (int column = 0; column < columns; ++column) {
        if (Random::Range(0, 10) < kFillChanceInTen) m_BabblesList.at(Index(kTopRow, column)).isOccupied = true;
    }
}

void BubbleField::RecycleBottomRow() {
    const int base = Random::Range(0, width);
    // Runs from -9 to 19, and a value outside the row leaves no gap: base 8 less 5 gives column 3,
    // less -5 gives 13.
    const int gapColumn = base - Random::Range(-width, width);
    for (int column = 0; column < width; ++column) {
        Babble& bubble = m_BabblesList.at(column);
        if (bubble.isFall) Log::Line("なんだい");
        bubble.color = Random::Range(0, UsedBabbleType);
        if (column == gapColumn || (isShifted(0) && column == kLastColumn)) bubble.isOccupied = false;
    }
    std::ranges::rotate(m_BabblesList, m_BabblesList.begin() + width);
}

}  // namespace fluffin
