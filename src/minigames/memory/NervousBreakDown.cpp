/*
 * Deals boards of cards and lets the player turn up two in an attempt. A touch in ePlay starts a
 * card and moves to eTurningUp, which takes no touch until the card rests; the second card is then
 * judged against the first. A match stays up and scores, a miss closes while play goes on, and a
 * finished board gives way to the next once the marks are done. m_CheckNum carries the attempt
 * between these steps and is emptied after each judgement.
 */
#include "minigames/memory/NervousBreakDown.h"

#include <algorithm>

#include "frame/Controls.h"
#include "minigames/frame/pieces/AnswerMarks.h"
#include "minigames/frame/pieces/Pieces.h"

namespace fluffin {
namespace {

constexpr int kPointsPerPairNum = 1;

}  // namespace

REGISTER_COMPONENT(NervousBreakDown);

int NervousBreakDown::ShownScore() const {
    return AlignNum * Num(kPointsPerPairNum);
}

void NervousBreakDown::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_Marks);
}

void NervousBreakDown::Build() {
    m_Sprites = CreateHiddenSprites("Nervours", MemoryBoard::kMaxCards);
}

void NervousBreakDown::StartPlay() {
    m_CheckNum.clear();
    PatternNum = 0;
    AlignNum = 0;
    ArrayPatternS();
}

void NervousBreakDown::ExecStep() {
    switch (Sequence) {
    case ePlay:
        Play();
        MoveCards();
        break;
    case eTurningUp:
        if (m_ItemsArray.at(m_CheckNum.back()).isOpenCard()) {
            // Comes before JudgePair, which may go on to eBoardDone; the other way round, that
            // step would be overwritten.
            GoTo(ePlay);
            if (m_CheckNum.size() == 2) JudgePair();
        }
        MoveCards();
        break;
    case eBoardDone:
        if (!m_Marks->NoAction()) break;
        ArrayPatternS();
        GoTo(ePlay);
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome NervousBreakDown::FinishPlay() {
    return {.score = ShownScore(), .state = eFinishState::eFinish, .isSuccess = true};
}

void NervousBreakDown::ArrayPatternS() {
    m_Board = MemoryBoard(PatternNum++);
    // A new play can put a board of 4 cards after one of 16, so all sprites are hidden first; the
    // MemoryCard constructor shows those in use.
    HidePieces(m_Sprites);
    m_ItemsArray.clear();
    for (int card = 0; card < m_Board.CardCount(); ++card) {
        m_ItemsArray.emplace_back(m_Sprites.at(card), m_Board.Face(card), m_Board.Position(card));
    }
}

void NervousBreakDown::Play() {
    if (isTimeUp()) {
        HidePieces(m_Sprites);
        GoTo(eResult);
    } else if (TouchStopButton()) {
        GoTo(ePause);
    } else if (Input::isReleased()) {
        TouchItem();
    }
}

void NervousBreakDown::TouchItem() {
    const std::optional<int> card = PieceUnderPointer(m_Sprites);
    // A card that is face up or turning refuses, so the same card cannot be both halves of a pair.
    if (!card || !m_ItemsArray.at(*card).StartOpenAnimation()) return;

    PlaySe("CARD_OPEN");
    m_CheckNum.push_back(*card);
    GoTo(eTurningUp);
}

void NervousBreakDown::JudgePair() {
    if (m_Board.Face(m_CheckNum.front()) == m_Board.Face(m_CheckNum.back())) {
        PlaySe("TRUE");
        for (const int card : m_CheckNum) m_Marks->SetActionStart(true, m_Board.Position(card));
        ++AlignNum;
        if (CheckAllEnd()) GoTo(eBoardDone);
    } else {
        for (const int card : m_CheckNum) m_ItemsArray.at(card).StartCloseAnimation();
    }
    m_CheckNum.clear();
}

void NervousBreakDown::MoveCards() {
    for (MemoryCard& card : m_ItemsArray) card.ExecUpdate();
}

bool NervousBreakDown::CheckAllEnd() const {
    return std::ranges::all_of(m_ItemsArray, &MemoryCard::isOpenCard);
}

}  // namespace fluffin
