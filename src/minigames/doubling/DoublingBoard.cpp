/*
 * Keeps the numbers of the doubling game and changes them one pass at a time. CellOf turns a row
 * or column into distances from the edge the cards slide to, so that moving, entering and stepping
 * need no code of their own for each direction.
 */
#include "minigames/doubling/DoublingBoard.h"

#include <glm/geometric.hpp>

#include "minigames/frame/pieces/Lots.h"
#include "platform/core/Log.h"

namespace fluffin {
namespace {

constexpr int kSide = DoublingBoard::kSide;
constexpr int kOpeningCards = 3;
constexpr int kPercentOfFours = 26;
constexpr int kEntryDraws = 99;
constexpr float kLongestTap = 10;

/// The cell of a row or a column that lies `distance` cells from the edge towards which the cards slide.
int CellOf(eSlideAngle angle, int line, int distance) {
    const bool isAlongRows = angle == eSlideAngle::eLeft || angle == eSlideAngle::eRight;
    const bool isTowardsFirst = angle == eSlideAngle::eLeft || angle == eSlideAngle::eTop;
    const int place = isTowardsFirst ? distance : kSide - 1 - distance;
    return isAlongRows ? line * kSide + place : place * kSide + line;
}

}  // namespace

DoublingBoard DoublingBoard::i_InitializeCard() {
    Numbers numbers{};
    std::vector<int> cells = NumbersBelow(kCells);
    for (int i = 0; i < kOpeningCards; ++i) numbers.at(DrawLot(cells)) = 2;
    return DoublingBoard(numbers);
}

std::optional<eSlideAngle> DoublingBoard::AngleOf(glm::vec2 stroke) {
    if (glm::length(stroke) <= kLongestTap) return std::nullopt;
    // An exact diagonal counts as horizontal.
    if (std::abs(stroke.x) >= std::abs(stroke.y)) return stroke.x >= 0 ? eSlideAngle::eRight : eSlideAngle::eLeft;
    return stroke.y >= 0 ? eSlideAngle::eTop : eSlideAngle::eUnder;
}

glm::vec2 DoublingBoard::StepOf(eSlideAngle angle) {
    return kGrid.Position(CellOf(angle, 0, 0)) - kGrid.Position(CellOf(angle, 0, 1));
}

std::vector<DoublingBoard::Move> DoublingBoard::i_CardMoveOn(eSlideAngle angle) {
    std::vector<Move> moves;
    for (int line = 0; line < kSide; ++line) {
        // Going outwards from the edge lets a card fill the cell that its neighbour has just left.
        // Sliding left, 2 2 4 0 becomes 4 4 0 0 in one pass and 8 0 0 0 in the next.
        for (int distance = 1; distance < kSide; ++distance) {
            const int from = CellOf(angle, line, distance);
            const int to = CellOf(angle, line, distance - 1);
            int& source = m_Numbers.at(from);
            int& target = m_Numbers.at(to);
            if (source == 0 || (target != 0 && target != source)) continue;

            // isMerge has to be read before the target changes.
            moves.push_back({from, to, target != 0});
            target += std::exchange(source, 0);
        }
    }
    return moves;
}

std::optional<int> DoublingBoard::i_AddCard(eSlideAngle angle) {
    const int number = Random::Range(0, 100) < kPercentOfFours ? 4 : 2;
    // Cells are drawn blindly, so the limit is what ends the loop when the edge is full.
    for (int draw = 0; draw < kEntryDraws; ++draw) {
        const int cell = CellOf(angle, Random::Range(0, kSide), kSide - 1);
        if (m_Numbers.at(cell) != 0) continue;
        m_Numbers.at(cell) = number;
        return cell;
    }
    Log::Line("Miss Take");
    return std::nullopt;
}

int DoublingBoard::i_CalcScore() const {
    // A merge keeps the sum, as 2 + 2 becomes 4, so only new cards raise the score.
    return std::accumulate(m_Numbers.begin(), m_Numbers.end(), 0);
}

bool DoublingBoard::i_GameOverCheck() const {
    for (int cell = 0; cell < kCells; ++cell) {
        const int number = m_Numbers.at(cell);
        // Looking left and above is enough, because each pair of neighbours is met from its right
        // or lower cell.
        const bool matchesLeft = cell % kSide > 0 && m_Numbers.at(cell - 1) == number;
        const bool matchesAbove = cell >= kSide && m_Numbers.at(cell - kSide) == number;
        if (number == 0 || matchesLeft || matchesAbove) return false;
    }
    return true;
}

}  // namespace fluffin
