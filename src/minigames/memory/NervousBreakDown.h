#pragma once

#include "minigames/frame/MiniGameBase.h"
#include "minigames/memory/MemoryBoard.h"
#include "minigames/memory/MemoryCard.h"

namespace fluffin {

class AnswerMarks;

/// The memory game: find as many pairs as the time allows, on boards that grow.
class NervousBreakDown : public MiniGameBase {
public:
    NervousBreakDown() : MiniGameBase(eMiniGameIDs::eNervousBreak, {.pauseSteps = {ePlay}}) {}

    int ShownScore() const override;
    const MemoryBoard& Board() const { return m_Board; }

private:
    enum Step { eTurningUp = 10, eBoardDone = 15 };

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void ArrayPatternS();
    void Play();
    void TouchItem();
    void JudgePair();
    void MoveCards();
    bool CheckAllEnd() const;

    Ref<AnswerMarks> m_Marks;
    std::vector<Ref<Sprite>> m_Sprites;

    MemoryBoard m_Board;
    std::vector<MemoryCard> m_ItemsArray;
    std::vector<int> m_CheckNum;  ///< The cards turned up in this attempt.
    int PatternNum = 0;           ///< The next board's number.
    int AlignNum = 0;             ///< The pairs found.
};

}  // namespace fluffin
