#pragma once

#include <optional>

#include "minigames/cardorder/GapBoard.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class TrumpNumbersCard;

/// The card ordering game: move cards into the gaps until each line runs from 1 to 10 in one suit.
class TrumpNumbers : public MiniGameBase {
public:
    TrumpNumbers() : MiniGameBase(eMiniGameIDs::eNext, {.countdownBelow = ePlay + 1, .firstStep = eLayOutDeck}) {}

    int ShownScore() const override { return m_Score; }
    const GapBoard& Board() const { return m_Board; }

private:
    enum Step {
        eLayOutDeck = 19,
        eShowDeck = 20,
        eStartGather = 22,
        eStartJump = 30,
        eGathering = 31,
        eStartDeal = 34,
        eDealing = 35,
    };

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void ForEachCard(void (TrumpNumbersCard::*action)(), Step next);
    void StartDeal();
    /// True once all cards have landed.
    bool FlyCards();

    void Play();
    void FlashUpdate();
    void Shuffle();
    void PlayByTaps();
    void PlayByDrags();
    /// Moves the chosen card there if the rules allow it, and lets go of it in any case.
    bool DropOn(std::optional<int> slot);
    /// Puts every card in its slot, and the hints and the cursor where they belong.
    void ShowBoard();

    TrumpNumbersCard& CardAt(int slot) const;
    int RunScore() const;

    Ref<TrumpNumbersCard> m_BaseCard;
    Ref<Sprite> m_Base;
    Ref<Object> m_CardRoot;
    Ref<Sprite> m_Cursor;
    Ref<Sprite> m_ShuffleButton;
    bool isPlayMode = false;  ///< Cards are dragged, not tapped.

    std::vector<Ref<Sprite>> m_Slots;
    std::vector<Ref<TrumpNumbersCard>> m_CardList;  ///< In the order of the deck.
    GapBoard m_Board;
    std::optional<int> m_Chosen;  ///< The slot of the selected or held card.
    int m_Score = 0;
    float m_FlashCount = 0;
    bool m_isRetry = false;
};

}  // namespace fluffin
