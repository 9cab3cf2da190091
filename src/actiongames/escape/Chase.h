#pragma once

#include "actiongames/escape/ChaseBoard.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class ChaseEffects;

/// The escape game: block a cell, the pet takes a step. Enclose it in few turns, before it gets off the board.
class Chase : public MiniGameBase {
public:
    Chase()
        : MiniGameBase(eMiniGameIDs::ePetChase,
                       {.countdownBelow = eEscape, .isTimeCapped = true, .pauseSteps = {ePlay}}) {}

    int ShownScore() const override { return Turn; }
    const ChaseBoard& Board() const { return m_Board; }

private:
    enum Step { ePetsTurn = 10, eEscape = 40, eEscaping = 41 };

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void BeginFrame() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void Play();
    void TouchCell();
    void MovePet();
    void WalkOff();
    void End(eFinishState state, int step);
    void ShowCells();
    void PutPet(Vec3 position);

    Ref<Sprite> m_Wave;
    Ref<ChaseEffects> m_Effects;
    std::vector<Ref<Sprite>> m_Trouts;

    ChaseBoard m_Board;
    int Turn = 0;
    eFinishState m_Finishs = eFinishState::eTIME_OUT;
    Vec3 PrevPos{0};          ///< The pet's place before its last step.
    Vec3 ProductVelosity{0};  ///< Of the escape, in a frame.
    float m_WaveCounter = 0;  ///< Degrees.
};

}  // namespace fluffin
