#pragma once

#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class EffectBomb;
class EffectVanish;
class GemPuzzleGem;
class GemTrace;

/// The gem puzzle: trace chains of one shape to keep a growing pile below the line until the time is up.
class GemPuzzle : public MiniGameBase {
public:
    GemPuzzle() : MiniGameBase(eMiniGameIDs::eGemPuzzle, {.pauseSteps = {ePlay}}) {}

    int ShownScore() const override;
    const std::vector<Ref<GemPuzzleGem>>& Gems() const { return m_Gems; }

private:
    void Bind(Fields& fields) override;
    void Build() override { CreateGemEffect(); }
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void CreateGemEffect();
    bool CheckEndGame();
    void CreateGem(float y);
    void FirstCreate(int index);
    void RandomCreate();
    void Shuffle();
    void WatchGems();
    void Trace();
    Ref<GemPuzzleGem> CheckTouchGem() const;
    void BreakChain();
    void RemoveGem(Ref<GemPuzzleGem> gem);
    void PlayEffect(const Sprite& gem);

    std::vector<Ref<GemPuzzleGem>> m_OriginalGems;
    Ref<Sprite> m_OriginalGemEffect;
    Ref<EffectVanish> m_OriginalEffectVanish;
    Ref<EffectBomb> m_EffectFinish;
    Ref<Object> m_GemsRoot;
    Ref<Object> m_GemEffectRoot;
    Ref<GemTrace> m_Trace;
    Ref<Sprite> m_ShuffleButton;
    Ref<Sprite> m_SafeLine;
    std::vector<Ref<Sprite>> m_EffectSprites;

    std::vector<Ref<GemPuzzleGem>> m_Gems;
    int Count = 0;  ///< Frames since the last new gem.
    int DeletePuzzleCount = 0;
    int PrevXPoint = 0;
};

}  // namespace fluffin
