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
    m_Board = DoublingBoard::Opening();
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
        m_Score = m_Board.Sum();
        GoTo(eNextPass);
        break;
    case eNextPass:
        MakePass();
        if (m_Moves.empty()) {
            AddCard();
            GoTo(ePlay);
        } else {
            GoTo(eDouble);
        }
        break;
    }
}

MiniGameBase::Outcome Slide2048::FinishPlay() {
    return {.score = m_Board.Sum(), .state = eFinishState::eGAMEOVER};
}

void Slide2048::Play() {
    if (isTimeUp() || m_Board.isBlocked()) {
        GoTo(eResult);
    } else if (TouchStopButton()) {
        m_DonwPos.reset();
        GoTo(ePause);
    } else if (const std::optional<eSlideAngle> angle = PollSwipe()) {
        // A swipe that moves nothing still brings a new card.
        m_Angle = *angle;
        MakePass();
        GoTo(eDouble);
    }
}

std::optional<eSlideAngle> Slide2048::PollSwipe() {
    if (Input::isPressed()) m_DonwPos = Input::Position();
    if (!Input::isReleased() || !m_DonwPos) return std::nullopt;
    return DoublingBoard::AngleOf(Input::Position() - *std::exchange(m_DonwPos, std::nullopt));
}

void Slide2048::MakePass() {
    m_Moves = m_Board.Pass(m_Angle);
    for (const DoublingBoard::Move& move : m_Moves) SlideIn(move.to);
    ShowNumbers();
}

void Slide2048::ShowDoublings() {
    for (const DoublingBoard::Move& move : m_Moves) {
        if (!move.isMerge) continue;
        PlaySe("TRUE");
        m_CardList.at(move.to)->Pop();
    }
}

void Slide2048::AddCard() {
    if (const std::optional<int> cell = m_Board.AddCard(m_Angle)) SlideIn(*cell);
    ShowNumbers();
}

void Slide2048::SlideIn(int cell) {
    PlaySe("CARD_OPEN");
    m_CardList.at(cell)->SetGoAnimation(DoublingBoard::kGrid.Position(cell) - DoublingBoard::StepOf(m_Angle));
}

void Slide2048::ShowNumbers() {
    for (int cell = 0; cell < DoublingBoard::kCells; ++cell) m_CardList.at(cell)->SetMyNumber(m_Board.Cells().at(cell));
}

}  // namespace fluffin
