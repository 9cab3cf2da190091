/*
 * Runs the card ordering game on top of MiniGameBase. The cards are raised, shown, gathered and
 * dealt before play; a retry skips the show and starts with a jump into the gathering. In play a
 * card is moved by taps or by drags, as isPlayMode says, and both ways end in DropOn. GapBoard
 * decides what is allowed, m_Chosen holds the slot of the card in hand, and ShowBoard brings
 * sprites, hints and cursor into line with both.
 */
#include "minigames/cardorder/TrumpNumbers.h"

#include "frame/Controls.h"
#include "minigames/cardorder/TrumpNumbersCard.h"
#include "minigames/frame/pieces/Pieces.h"

namespace fluffin {
namespace {

constexpr int kPointsPerCard = 10;
constexpr int kPointsPerSecond = 10;
constexpr float kShowDeckTicks = 60;
constexpr float kDealIntervalTicks = 3;
constexpr float kShuffleCostTicks = 300;
constexpr float FLASHTIME = 40;
constexpr float kFaintAlpha = 0.6f;

}  // namespace

REGISTER_COMPONENT(TrumpNumbers);

void TrumpNumbers::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_BaseCard, m_Base, m_CardRoot, m_Cursor, m_ShuffleButton, isPlayMode);
}

void TrumpNumbers::Build() {
    for (int slot = 0; slot < GapBoard::kSlots; ++slot) {
        m_Slots.emplace_back(Spawn(m_Base, m_CardRoot))->SetPosition(GapBoard::Position(slot));
        // The board is still in its ordered state here, so each card lands in m_CardList at its
        // own Index(). CardAt depends on that order.
        m_CardList.emplace_back(Spawn(m_BaseCard, m_CardRoot))->Initialize(m_Board.At(slot));
    }
}

void TrumpNumbers::StartPlay() {
    // False on the first call and true from then on, so only a retry shuffles and jumps here.
    if (std::exchange(m_isRetry, true)) {
        m_Board.i_ShuffleCard();
        GoTo(eStartJump);
    }
    m_Score = 0;
    ShowBoard();
    for (const Ref<TrumpNumbersCard>& card : m_CardList) {
        card->SetAlpha(0);
        card->SetAssistVisible(false);
    }
}

void TrumpNumbers::ExecStep() {
    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case eLayOutDeck:
        ForEachCard(&TrumpNumbersCard::Raise, eShowDeck);
        break;
    case eShowDeck:
        if (Wait(kShowDeckTicks)) GoTo(eStartGather);
        break;
    case eStartGather:
        ForEachCard(&TrumpNumbersCard::StartGather, eGathering);
        break;
    case eStartJump:
        ForEachCard(&TrumpNumbersCard::StartJump, eGathering);
        break;
    case eGathering:
        if (FlyCards()) GoTo(eStartDeal);
        break;
    case eStartDeal:
        StartDeal();
        break;
    case eDealing:
        if (!FlyCards()) break;
        // Sets the cards on their exact slots and brings the hints back before touches are taken.
        ShowBoard();
        GoTo(ePlay);
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome TrumpNumbers::FinishPlay() {
    DropOn(std::nullopt);
    // A solved board with 25 seconds left scores 40 * 10 + 10 * 25 = 650.
    const int timeBonus = kPointsPerSecond * SecondsLeft();
    Log::Line("AddScore:{}", timeBonus);
    const bool isSolved = m_Board.i_UniformTrumpNumbers();
    return {RunScore() + timeBonus, isSolved ? eFinishState::eFinish : eFinishState::eTIME_OUT, isSolved};
}

void TrumpNumbers::ForEachCard(void (TrumpNumbersCard::*action)(), Step next) {
    for (const Ref<TrumpNumbersCard>& card : m_CardList) (*card.*action)();
    GoTo(next);
}

void TrumpNumbers::StartDeal() {
    // Shuffled before the flights start, as each card's target is its slot on the new board.
    m_Board.i_ShuffleCard();
    for (int slot = 0; slot < GapBoard::kSlots; ++slot) {
        // Cards leave one after another: the first at once, the last, in slot 43, after 129 ticks.
        CardAt(slot).StartDeal(GapBoard::Position(slot), kDealIntervalTicks * slot);
    }
    GoTo(eDealing);
}

bool TrumpNumbers::FlyCards() {
    bool haveLanded = true;
    // The &= doesn't short-circuit, so all cards move each frame even when an earlier one is still
    // in flight.
    for (const Ref<TrumpNumbersCard>& card : m_CardList) haveLanded &= card->ExecUpdate();
    return haveLanded;
}

void TrumpNumbers::Play() {
    FlashUpdate();
    // The end of the game is tested before input, so a solved board takes no further touch.
    if (m_Board.i_UniformTrumpNumbers() || isTimeUp()) {
        GoTo(eResult);
    } else if (TouchStopButton()) {
        // A dragged card goes back to its slot before the pause. A card chosen by a tap stays
        // chosen.
        if (isPlayMode) DropOn(std::nullopt);
        GoTo(ePause);
    } else if (TintButton(m_ShuffleButton, kSilent)) {
        Shuffle();
    } else if (isPlayMode) {
        PlayByDrags();
    } else {
        PlayByTaps();
    }
}

void TrumpNumbers::FlashUpdate() {
    // Half of each 40 ticks at full alpha, half at 0.6. Cursor and hints share the counter and so
    // blink together.
    m_FlashCount = Repeat(m_FlashCount + Ticks(), FLASHTIME);
    const float alpha = m_FlashCount < FLASHTIME / 2 ? 1 : kFaintAlpha;
    m_Cursor->SetAlpha(alpha);
    for (const Ref<TrumpNumbersCard>& card : m_CardList) card->SetAssistAlpha(alpha);
}

void TrumpNumbers::Shuffle() {
    m_Time -= kShuffleCostTicks;
    m_Board.i_AdvancedShuffle();
    // The chosen slot may now hold another card, so the choice is dropped. The call also redraws
    // the shuffled board.
    DropOn(std::nullopt);
    m_Score = RunScore();
}

void TrumpNumbers::PlayByTaps() {
    // Read before the tap is handled, to tell a first choice from a change of card and from a
    // possible move.
    const bool hadChosen = m_Chosen.has_value();
    const std::optional<int> slot = Input::isPressed() ? PieceUnderPointer(m_Slots) : std::nullopt;
    // Tapping the chosen card again changes nothing. Another card takes over the choice, and a gap
    // is tried as the target.
    if (slot && slot != m_Chosen) {
        if (!m_Board.At(*slot).isGap()) {
            PlaySe(hadChosen ? "CARD_OPEN" : "TRUE");
            m_Chosen = slot;
            ShowBoard();
        } else if (DropOn(slot)) {
            PlaySe("TRUE");
        }
    }
    if (hadChosen) m_Score = RunScore();
}

void TrumpNumbers::PlayByDrags() {
    const std::optional<int> slot = PieceUnderPointer(m_Slots);
    if (!m_Chosen) {
        // The board isn't redrawn here, so the cursor stays hidden during a drag.
        if (Input::isPressed() && slot && !m_Board.At(*slot).isGap()) m_Chosen = slot;
    } else if (Input::isHeld()) {
        CardAt(*m_Chosen).CatchHand(Input::Position());
    } else {
        // Released off the slots or on a forbidden one, the card returns to where it was.
        DropOn(slot);
    }
}

bool TrumpNumbers::DropOn(std::optional<int> slot) {
    // Worked out before the choice is cleared. A missing choice or target is no move, so
    // DropOn(std::nullopt) just cancels.
    const bool isMove = m_Chosen && slot && m_Board.CanMove(*m_Chosen, *slot);
    if (isMove) m_Board.Swaps(*m_Chosen, *slot);
    m_Chosen.reset();
    ShowBoard();
    return isMove;
}

void TrumpNumbers::ShowBoard() {
    for (int slot = 0; slot < GapBoard::kSlots; ++slot) {
        CardAt(slot).Place(GapBoard::Position(slot));
        // The chosen card shows no hint, as the cursor marks it already.
        CardAt(slot).SetAssistVisible(slot != m_Chosen && m_Board.isHinted(slot));
    }
    m_Cursor->SetVisible(m_Chosen.has_value());
    if (m_Chosen) m_Cursor->SetPosition(GapBoard::Position(*m_Chosen));
}

TrumpNumbersCard& TrumpNumbers::CardAt(int slot) const {
    // Finds the sprite by the card's identity, so an exchange on the board needs no change to
    // m_CardList.
    return *m_CardList.at(m_Board.At(slot).Index());
}

int TrumpNumbers::RunScore() const {
    // Counted afresh from the board, so it can fall: moving a 10 off the end of a full run costs
    // 10 points.
    return kPointsPerCard * m_Board.OrderedCount();
}

}  // namespace fluffin
