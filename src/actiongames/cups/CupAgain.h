/*
 * Declares the cup game, whose steps are numbered in three ranges: the shuffle, the guess and the
 * answer. The cups stay in m_MyCups for good, and a round uses the first m_MyCupActiveNum of them.
 */
#pragma once

#include <span>

#include "actiongames/cups/MyCup.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class AnswerMarks;

/// The pet hides under one of the cups, which are shuffled for longer after every right guess.
class CupAgain : public MiniGameBase {
public:
    // A pause is possible only during the guess and leads back to it, so the shuffle isn't shown
    // again.
    CupAgain() : MiniGameBase(eMiniGameIDs::eCupAgain, {.pauseSteps = {eGuessing}, .resumeStep = eGuessing}) {}

    static int ProductNumberOfTimes(int hitCount);

    int ShownScore() const override { return m_HitCount; }
    // A view into m_MyCups, not a copy; it holds only while that list keeps its size.
    std::span<MyCup> ActiveCups() { return std::span(m_MyCups).first(m_MyCupActiveNum); }
    /// The cup that the pet is under.
    int Bingo() const { return m_Bingo; }

private:
    enum Step {
        eRevealing = 0,
        eRevealed = 1,
        eSinking = 2,
        eCovered = 3,
        eNextSwap = 5,
        eSwapping = 6,
        eGuessing = 10,
        eMiss = 20,
        eMissRising = 21,
        eMissMarked = 22,
        eSulking = 23,
        eHit = 30,
        eHitRising = 31,
        eHitMarked = 32,
        eNextRound = 33,
    };

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void ExecShuffle();
    void Guess();
    void ExecAnswer();
    void NextRound();

    void LayOut(int cupCount);
    void SetPetPosition();
    void ShowPet();
    bool Rise();
    void Lift(float distance);
    void ProductSetter();
    void MoveCups();
    void SetEffect(bool isCorrect);

    Ref<AnswerMarks> m_Marks;
    Ref<Sprite> m_OriginalShadow;

    std::vector<MyCup> m_MyCups;
    int m_MyCupActiveNum = 0;
    // An index into m_MyCups, not a place in the row. It stays right through the swaps because a
    // cup keeps its index.
    int m_Bingo = 0;
    int touchnum = 0;
    int m_HitCount = 0;
    int m_ProductNumerOfTimes = 0;  ///< The swaps still to come.
    bool m_hasMissed = false;
};

}  // namespace fluffin
