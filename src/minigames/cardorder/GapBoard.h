#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace fluffin {

/// The rules of the card ordering game: four lines of eleven slots, numbered down each line from the left.
class GapBoard {
public:
    static constexpr int kLines = 4;
    static constexpr int kRows = 11;
    static constexpr int kSlots = kLines * kRows;

    struct Card {
        int suit = 0;
        /// 1 to 10, or 0 for the suit's gap.
        int number = 0;

        bool isGap() const { return number == 0; }
        /// Its place in the ordered deck.
        int Index() const { return suit * kRows + number; }
        Card Next() const { return {suit, number + 1}; }
        bool operator==(const Card&) const = default;
    };

    /// The ordered deck, with the gaps at the tops.
    GapBoard();

    static glm::vec2 Position(int slot);
    Card At(int slot) const { return m_Cards.at(slot); }
    int SlotOf(Card card) const;

    bool CanMove(int from, int to) const;
    void Swaps(int first, int second);
    /// Whether a gap waits for this very card. That a 10 fits any gap earns it no hint.
    bool isHinted(int slot) const;

    void i_ShuffleCard();
    /// Leaves the finished run at the top of each line where it is.
    void i_AdvancedShuffle();

    /// The cards that stand in the runs from the tops.
    int OrderedCount() const;
    /// The board is solved.
    bool i_UniformTrumpNumbers() const;

private:
    bool isAwaited(Card card, int gap) const;
    int RunLength(int line) const;
    void Shuffle(const std::vector<int>& slots);

    std::array<Card, kSlots> m_Cards;
};

}  // namespace fluffin
