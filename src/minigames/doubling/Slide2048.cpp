/*
 * Turns a swipe into a series of passes over the board. Play stores the direction in rec and makes
 * the first pass; the steps eDouble, eCount and eNextPass then repeat until a pass moves nothing,
 * when a new card enters and input is read again. rec and m_Moves must therefore last across
 * frames.
 */
#include "minigames/doubling/Slide2048.h"

#include "frame/Controls.h"
#include "minigames/doubling/Slide2048Card.h"

namespace fluffin {

REGISTER_COMPONENT(Slide2048);

void Slide2048::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_CardBase, m_CardRoot);
}

void Slide2048::Build() {
    for (int cell = 0; cell < DoublingBoard::kCells; ++cell) {
        m_CardList.emplace_back(Spawn(m_CardBase, m_CardRoot))->SetHome(DoublingBoard::kGrid.Position(cell));
    }
}

void Slide2048::StartPlay() {
    m_Board = DoublingBoard::i_InitializeCard();
    m_DonwPos.reset();
    m_Score = 0;
    ShowNumbers();
}

void Slide2048::ExecStep() {
    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case eDouble:
        ShowDoublings();
        GoTo(eCount);
        break;
    case eCount:
        m_Score = m_Board.i_CalcScore();
        GoTo(eNextPass);
        break;
    case eNextPass:
        MakePass();
        if (m_Moves.empty()) {
            i_AddCard();
            GoTo(ePlay);
        } else {
            GoTo(eDouble);
        }
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome Slide2048::FinishPlay() {
    return {.score = m_Board.i_CalcScore(), .state = eFinishState::eGAMEOVER};
}

void Slide2048::Play() {
    if (isTimeUp() || m_Board.i_GameOverCheck()) {
        GoTo(eResult);
    } else if (TouchStopButton()) {
        // Forgetting the press keeps a release after the pause from completing a stroke begun
        // before it.
        m_DonwPos.reset();
        GoTo(ePause);
    } else if (const std::optional<eSlideAngle> angle = i_NowSlideCheckStatic()) {
        // A swipe that moves nothing still brings a new card.
        rec = *angle;
        MakePass();
        GoTo(eDouble);
    }
}

std::optional<eSlideAngle> Slide2048::i_NowSlideCheckStatic() {
    if (Input::isPressed()) m_DonwPos = Input::Position();
    // A release counts only after a remembered press. If both come in the same frame, the stroke
    // has no length and is a tap.
    if (!Input::isReleased() || !m_DonwPos) return std::nullopt;
    const Vec2 down = *m_DonwPos;
    m_DonwPos.reset();
    return DoublingBoard::AngleOf(Input::Position() - down);
}

void Slide2048::MakePass() {
    m_Moves = m_Board.i_CardMoveOn(rec);
    for (const DoublingBoard::Move& move : m_Moves) SlideIn(move.to);
    // Cards stay with their cells and only the numbers move, so every pass has to renew what they
    // show.
    ShowNumbers();
}

void Slide2048::ShowDoublings() {
    for (const DoublingBoard::Move& move : m_Moves) {
        if (!move.isMerge) continue;
        PlaySe("TRUE");
        m_CardList.at(move.to)->Pop();
    }
}

void Slide2048::i_AddCard() {
    if (const std::optional<int> cell = m_Board.i_AddCard(rec)) SlideIn(*cell);
    ShowNumbers();
}

void Slide2048::SlideIn(int cell) {
    PlaySe("CARD_OPEN");
    // The card starts one step behind its cell, where the number came from; for a new card that is
    // outside the board.
    m_CardList.at(cell)->SetGoAnimation(DoublingBoard::kGrid.Position(cell) - DoublingBoard::StepOf(rec));
}

void Slide2048::ShowNumbers() {
    for (int cell = 0; cell < DoublingBoard::kCells; ++cell) m_CardList.at(cell)->SetMyNumber(m_Board.Cells().at(cell));
}

}  // namespace fluffin
