/*
 * Keeps a hexagonal grid as one flat index and works out where cells lie, which ones adjoin and
 * where the pet goes next. StepPet updates the heading, the cell just left and the pet's cell
 * together, because the next choice depends on all three.
 */
#include "actiongames/escape/ChaseBoard.h"

#include <array>

#include "platform/core/Random.h"

namespace fluffin {
namespace {

constexpr int kDirections = static_cast<int>(eEscapeDirection::eMax);
constexpr Vec2 kFirstCell{-179, 165};
constexpr float kPitch = 56;

/// Columns and rows to each neighbour of a cell in an even row.
constexpr std::array<glm::ivec2, kDirections> kSteps = {{{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}}};

constexpr std::array kStartingBlocks = {8, 10, 12};
constexpr int kPlaysPerLevel = 4;

}  // namespace

Vec2 ChaseBoard::CellPosition(int cell) {
    const int row = cell / nWidth;
    // Odd rows sit half a pitch to the right: cell 7, the first of row 1, lies at (-151, 109).
    return kFirstCell + kPitch * Vec2(cell % nWidth + row % 2 / 2.f, -row);
}

int ChaseBoard::Neighbour(int cell, eEscapeDirection direction) {
    const glm::ivec2 step = kSteps.at(static_cast<int>(direction));
    // From an odd row, a step to another row lands one column further right. Left-up from cell 16
    // in row 2 gives 8, but from cell 24 in row 3 it gives 17.
    const int shift = step.y != 0 ? cell / nWidth % 2 : 0;
    return cell + step.y * nWidth + step.x + shift;
}

void ChaseBoard::BlockStartingCells(int playCount) {
    const int choices = std::ssize(kStartingBlocks);
    // Counts 0 to 3 give 12 blocks, 4 to 7 give 10 or 12, and from 8 on all three numbers can come
    // up.
    const int hardest = std::max(choices - 1 - playCount / kPlaysPerLevel, 0);
    for (int left = kStartingBlocks.at(Random::Range(hardest, choices)); left > 0;) {
        if (Block(Random::Range(0, kCells))) --left;
    }
}

bool ChaseBoard::Block(int cell) {
    if (cell == PetIndex || isBlocked(cell)) return false;
    m_Blocked.set(cell);
    return true;
}

bool ChaseBoard::StepPet() {
    const std::optional<eEscapeDirection> direction = ChooseDirection();
    if (!direction) return false;
    m_Escapes = *direction;
    PrevAdvance = PetIndex;
    PetIndex = Neighbour(PetIndex, m_Escapes);
    return true;
}

bool ChaseBoard::isPetOnBorder() const {
    const int row = PetIndex / nWidth;
    const int column = PetIndex % nWidth;
    return row == 0 || row == nHeight - 1 || column == 0 || column == nWidth - 1;
}

/// Straight on, or else the first open way counter-clockwise; back only when there is no other.
std::optional<eEscapeDirection> ChaseBoard::ChooseDirection() const {
    std::optional<eEscapeDirection> back;
    for (int turns = 0; turns < kDirections; ++turns) {
        const auto direction = static_cast<eEscapeDirection>((static_cast<int>(m_Escapes) + turns) % kDirections);
        const int cell = Neighbour(PetIndex, direction);
        if (isBlocked(cell)) continue;
        // Before the first step PrevAdvance is the pet's own cell, so no neighbour counts as the
        // way back.
        if (cell != PrevAdvance) return direction;
        back = direction;
    }
    return back;
}

}  // namespace fluffin
