#pragma once

#include <array>
#include <optional>
#include <vector>

#include "minigames/frame/pieces/CentredGrid.h"

namespace fluffin {

enum class eSlideAngle { eLeft, eRight, eTop, eUnder };

/// The rules of the number doubling game.
class DoublingBoard {
public:
    static constexpr int kSide = 4;
    static constexpr int kCells = kSide * kSide;
    static constexpr CentredGrid kGrid{kSide, kSide, 100, {0, -40}};

    /// Row by row from the top; 0 is an empty cell.
    using Numbers = std::array<int, kCells>;

    struct Move {
        int from = 0;
        int to = 0;
        bool isMerge = false;
    };

    explicit DoublingBoard(const Numbers& numbers = {}) : m_Numbers(numbers) {}
    /// Three 2s in random cells.
    static DoublingBoard i_InitializeCard();

    /// The direction of a stroke; none for one so short that it is a tap.
    static std::optional<eSlideAngle> AngleOf(glm::vec2 stroke);
    /// One cell's way on the screen.
    static glm::vec2 StepOf(eSlideAngle angle);

    const Numbers& Cells() const { return m_Numbers; }

    /// One pass: every card that can advances by one cell. A swipe makes passes until one moves nothing, so a merged
    /// card may merge again.
    std::vector<Move> i_CardMoveOn(eSlideAngle angle);
    /// Lets a 2 or a 4 in at the edge that the swipe came from. Gives its cell, or none when that edge is full.
    std::optional<int> i_AddCard(eSlideAngle angle);

    /// The sum of all cards.
    int i_CalcScore() const;
    /// Full, and no two neighbours are equal.
    bool i_GameOverCheck() const;

private:
    Numbers m_Numbers;
};

}  // namespace fluffin
