/*
 * Holds the cards of the ordering game and its rules: which card may fill which gap, which cards
 * get a hint, and how long the finished runs are. Every change is an exchange of two slots, so the
 * board keeps the same 44 different cards. Score, solution and the partial shuffle all rest on
 * RunLength.
 */
#include "minigames/cardorder/GapBoard.h"

#include <algorithm>

#include "minigames/frame/pieces/Lots.h"

namespace fluffin {
namespace {

constexpr int kHighestNumber = 10;
constexpr int kShuffleExchanges = 40;
constexpr glm::vec2 kFirstSlot{-180, 292};
constexpr float SPACENUM = 120;
constexpr glm::vec2 kPitch{SPACENUM, -60};

}  // namespace

GapBoard::GapBoard() {
    // The gap, number 0, comes first in each line, so the ordered deck has no run and counts as
    // unsolved.
    for (int slot = 0; slot < kSlots; ++slot) m_Cards.at(slot) = {slot / kRows, slot % kRows};
}

glm::vec2 GapBoard::Position(int slot) {
    return kFirstSlot + kPitch * glm::vec2(slot / kRows, slot % kRows);
}

int GapBoard::SlotOf(Card card) const {
    // Cards are unique, so the first match is the only one. A card outside the deck gives kSlots.
    return static_cast<int>(std::ranges::find(m_Cards, card) - m_Cards.begin());
}

bool GapBoard::CanMove(int from, int to) const {
    const Card card = At(from);
    // A 10 may go to any gap; other cards need one that waits for them.
    return At(to).isGap() && (card.number == kHighestNumber || isAwaited(card, to));
}

void GapBoard::Swaps(int first, int second) {
    std::swap(m_Cards.at(first), m_Cards.at(second));
}

bool GapBoard::isHinted(int slot) const {
    for (int gap = 0; gap < kSlots; ++gap) {
        if (At(gap).isGap() && isAwaited(At(slot), gap)) return true;
    }
    return false;
}

void GapBoard::i_ShuffleCard() {
    Shuffle(NumbersBelow(kSlots));
}

void GapBoard::i_AdvancedShuffle() {
    std::vector<int> slots = NumbersBelow(kSlots);
    std::erase_if(slots, [&](int slot) { return slot % kRows < RunLength(slot / kRows); });
    Shuffle(slots);
}

int GapBoard::OrderedCount() const {
    int count = 0;
    for (int line = 0; line < kLines; ++line) count += RunLength(line);
    return count;
}

bool GapBoard::i_UniformTrumpNumbers() const {
    return OrderedCount() == kLines * kHighestNumber;
}

bool GapBoard::isAwaited(Card card, int gap) const {
    // The top of a line takes the 1 of any suit, which then sets the suit of the run.
    if (gap % kRows == 0) return card.number == 1;
    const Card above = At(gap - 1);
    // Below a 4 only the 5 of the same suit fits. Below another gap nothing does, nor below a 10,
    // as no card has number 11.
    return !above.isGap() && card == above.Next();
}

int GapBoard::RunLength(int line) const {
    const int top = line * kRows;
    int length = 0;
    while (At(top + length) == Card{At(top).suit, length + 1}) ++length;
    // Counts 1, 2, 3 and so on in the suit of the top card; a top other than a 1 gives 0. It can't
    // leave the line, because its last slot would need an 11.
    return length;
}

void GapBoard::Shuffle(const std::vector<int>& slots) {
    for (int i = 0; i < kShuffleExchanges; ++i) {
        // Each exchange draws from a fresh copy, so a slot can be moved many times.
        std::vector<int> lots = slots;
        const int first = DrawLot(lots);
        Swaps(first, DrawLot(lots));
    }
}

}  // namespace fluffin
