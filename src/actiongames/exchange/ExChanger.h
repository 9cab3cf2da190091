#pragma once

#include "actiongames/exchange/ExChangeBoard.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class EffectBomb;
class ExChangeTextEffect;
class ExChangeTray;

/// Swap blocks with the one on the plate to line up three, and keep the stacks down until the time is up.
class ExChanger : public MiniGameBase {
public:
    ExChanger() : MiniGameBase(eMiniGameIDs::eExChange, {.countdownBelow = ePlay + 1}) {}

    int ShownScore() const override { return m_Score; }
    const ExChangeBoard& Board() const { return m_Board; }

private:
    void Bind(Fields& fields) override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void Play();
    void Touch(Vec2 point);
    void Reward(const ExChangeBoard::Vanished& cells);
    void ShowBlocks();

    Ref<Object> m_BlockRoot;
    Ref<Sprite> m_BaseBlock;
    Ref<ExChangeTray> m_Tray;
    Ref<Sprite> m_VanishEffectBase;
    Ref<ExChangeTextEffect> m_ScoreTextEff;
    Ref<EffectBomb> m_EffBomb;
    float FallSpeed = 12;  ///< Units a frame.

    ExChangeBoard m_Board;
    std::vector<Ref<Sprite>> m_Sprites;  ///< Handed out to the blocks anew in every frame.
    int m_Score = 0;
};

}  // namespace fluffin
