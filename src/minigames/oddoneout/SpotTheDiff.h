#pragma once

#include "minigames/frame/MiniGameBase.h"
#include "minigames/oddoneout/OddQuestion.h"

namespace fluffin {

class AnswerMarks;

/// The odd-picture game: tap the one copy that differs, as often as the time allows.
class SpotTheDiff : public MiniGameBase {
public:
    SpotTheDiff() : MiniGameBase(eMiniGameIDs::eSpotTheDiff, {.pauseSteps = {ePlay}}) {}

    int ShownScore() const override { return CorrectAnswers; }
    const OddQuestion& Question() const { return m_Question; }

private:
    enum Step { eCorrect = 10, eWrong = 20 };

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void ArrayPatternS(int pattern);
    void Play();
    void Answer(int cell);

    Ref<AnswerMarks> m_SpotEffect;
    std::vector<Ref<Sprite>> m_DiffItems;

    OddQuestion m_Question;
    int CorrectAnswers = 0;
    int ArrayPattern = 0;  ///< Of the next question.
};

}  // namespace fluffin
