#pragma once

#include "actiongames/rolling/LevelledChain.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class ChainTrack;
class ModelBase;
class PuzzLoopEffect;

/// The rolling chain game: the pet mans a cannon and keeps a chain of balls from the end of its path.
class PuzzLoop : public MiniGameBase {
public:
    PuzzLoop() : MiniGameBase(eMiniGameIDs::ePuzzLoop, {.countdownBelow = eRunningOff}) {}

    int ShownScore() const override;
    const BallChain& Chain() const { return m_Chain; }

private:
    enum Step { eRunningOff = 15, eLastBurst = 20 };

    void Bind(Fields& fields) override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void SetPetIds(int id, int glow);
    void Play();
    void RunTrack();
    void TurnPetWithCannon();
    void RunOff();

    Ref<ChainTrack> m_Track;
    Ref<PuzzLoopEffect> m_BaseExploEffect;
    Ref<ModelBase> m_PetModel;

    LevelledChain m_Chain;
    int m_DeleteCount = 0;
};

}  // namespace fluffin
