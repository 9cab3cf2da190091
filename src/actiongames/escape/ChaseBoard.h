#pragma once

#include <bitset>
#include <optional>

#include "platform/core/Math.h"

namespace fluffin {

/// Counter-clockwise on the screen.
enum class eEscapeDirection { eLeftUp, eLeft, eLeftDown, eRightDown, eRight, eRightUp, eMax };

/// The hexagonal cells of the escape game, row by row from the top left, and the pet's way across them.
class ChaseBoard {
public:
    static constexpr int nWidth = 7;
    static constexpr int nHeight = 7;
    static constexpr int kCells = nWidth * nHeight;

    /// The pet in the middle, heading that way, and nothing blocked.
    explicit ChaseBoard(eEscapeDirection heading = eEscapeDirection::eLeftUp) : m_Escapes(heading) {}

    static Vec2 CellPosition(int cell);
    /// Only for a cell that is not on the border.
    static int Neighbour(int cell, eEscapeDirection direction);

    /// Gives a player with few earlier plays more of a start.
    void BlockStartingCells(int playCount);
    /// False for the pet's cell and for one that is blocked already.
    bool Block(int cell);
    /// Moves a pet that is not on the border; false when it is enclosed.
    bool StepPet();

    bool isBlocked(int cell) const { return m_Blocked.test(cell); }
    bool isPetOnBorder() const;
    int PetCell() const { return PetIndex; }
    eEscapeDirection Heading() const { return m_Escapes; }

private:
    std::optional<eEscapeDirection> ChooseDirection() const;

    std::bitset<kCells> m_Blocked;
    eEscapeDirection m_Escapes;
    int PetIndex = kCells / 2;
    int PrevAdvance = PetIndex;  ///< The cell that the pet has just left.
};

}  // namespace fluffin
