/*
 * Shows one question at a time and steps between play and a short pause after each answer. Play
 * passes the touched cell to Answer, which marks it and moves to eCorrect or eWrong; after 20
 * ticks a right answer brings a new question, while a wrong one returns to the same grid. Cell
 * numbers double as indexes into m_DiffItems.
 */
#include "minigames/oddoneout/SpotTheDiff.h"

#include "frame/Controls.h"
#include "minigames/frame/pieces/AnswerMarks.h"
#include "minigames/frame/pieces/Pieces.h"

namespace fluffin {
namespace {

constexpr int kPointsPerAnswerNum = 1;
constexpr float kMarkTicks = 20;
constexpr float kPenaltyTicks = 60;

}  // namespace

REGISTER_COMPONENT(SpotTheDiff);

void SpotTheDiff::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_SpotEffect);
}

void SpotTheDiff::Build() {
    m_DiffItems = CreateHiddenSprites("StopTheDiff", OddQuestion::kMaxCells);
}

void SpotTheDiff::StartPlay() {
    CorrectAnswers = 0;
    // The smallest grid comes twice.
    ArrayPattern = 0;
    ArrayPatternS(ArrayPattern);
}

void SpotTheDiff::ExecStep() {
    switch (Sequence) {
    case ePlay:
        Play();
        break;
    case eCorrect:
        if (!Wait(kMarkTicks)) break;
        // Lays the old value and stores the next, so a play runs through patterns 0, 0, 1, 2, 3
        // and upward, where OddQuestion keeps to its largest grid.
        ArrayPatternS(ArrayPattern++);
        GoTo(ePlay);
        break;
    case eWrong:
        if (Wait(kMarkTicks)) GoTo(ePlay);
        break;
    default:
        break;
    }
}

MiniGameBase::Outcome SpotTheDiff::FinishPlay() {
    return {.score = CorrectAnswers * Num(kPointsPerAnswerNum), .state = eFinishState::eFinish, .isSuccess = true};
}

void SpotTheDiff::ArrayPatternS(int pattern) {
    m_Question = OddQuestion(pattern);
    HidePieces(m_DiffItems);
    for (int cell = 0; cell < m_Question.CellCount(); ++cell) {
        Sprite& item = *m_DiffItems.at(cell);
        item.SetPosition(m_Question.Position(cell));
        item.SetFrame(m_Question.Frame(cell));
        item.SetVisible(true);
    }
}

void SpotTheDiff::Play() {
    if (isTimeUp()) {
        HidePieces(m_DiffItems);
        GoTo(eResult);
    } else if (TouchStopButton()) {
        GoTo(ePause);
    } else if (Input::isReleased()) {
        if (const std::optional<int> cell = PieceUnderPointer(m_DiffItems)) Answer(*cell);
    }
}

void SpotTheDiff::Answer(int cell) {
    m_SpotEffect->SetActionStart(m_Question.isDiff(cell), m_Question.Position(cell));
    if (m_Question.isDiff(cell)) {
        PlaySe("TRUE");
        ++CorrectAnswers;
        GoTo(eCorrect);
    } else {
        // A miss takes 60 off m_Time, and Play tests the time again before it accepts another
        // touch.
        m_Time -= kPenaltyTicks;
        GoTo(eWrong);
    }
}

}  // namespace fluffin
