#pragma once

#include "actiongames/bubbles/BabbleEffect.h"
#include "actiongames/bubbles/BubbleField.h"
#include "actiongames/bubbles/BubbleShot.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class EffectBomb;
class FloatingScores;

/// The soap bubble game: shoot bubbles into a sinking honeycomb and pop them in threes.
class PuzzleBabble : public MiniGameBase {
public:
    PuzzleBabble();

    int ShownScore() const override { return m_Score; }
    const BubbleField& Field() const { return m_Field; }
    int ShotColor() const { return m_BulletBabble->Frame(); }

private:
    enum Step { eFlight = 1, eStuck = 2, eVanish = 5, eVanishing = 6, eFall = 7, eFalling = 8, eReload = 10 };

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void BeginFrame() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void RunStepOfShot();
    void Aim();
    void Fly();
    void JudgeShot();
    void PopGroup();
    void StartFalls();
    void Reload();
    void PutShotAway();
    void CheckDrop();
    bool CheckEndGame();
    /// Adds the worth of so many bubbles, or takes it for a negative number, and shows it there.
    void AddScore(Vec2 position, int bubbles);
    void ShowField();

    Ref<Object> m_BabbleRoot;
    Ref<Sprite> m_BulletBabble;
    Ref<Sprite> m_BulletBabbleEffect;
    Ref<Sprite> m_Arrows;
    Ref<EffectBomb> m_EffectFinish;
    Ref<FloatingScores> m_ScoreAddText;
    std::vector<Ref<Sprite>> m_Sprites;
    std::vector<BabbleEffect> m_BabbleEffects;

    BubbleField m_Field;
    BubbleShot m_Shot;
    int bulletSetIndex = 0;          ///< Where the last shot stuck.
    std::vector<int> m_SearchIndex;  ///< The group that it completed.
    int ADD_SCORE_NUM = 0;           ///< The worth of a bubble.
    int m_Score = 0;
    bool isClear = false;    ///< The play lasted until the time was up.
    float memoryOfFall = 0;  ///< Ticks towards the next drop; a retry keeps them.
};

}  // namespace fluffin
