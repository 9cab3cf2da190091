#pragma once

#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class Camera;
class FestivalArrow;
class FestivalBullet;
class FestivalEffectText;
class FestivalPetManager;
class FestivalTarget;

/// The throwing stall: aim, let go, and the pet sends a ball at the passing plates. The far rows are worth more.
class Festival : public MiniGameBase {
public:
    Festival() : MiniGameBase(eMiniGameIDs::eFestival, {}) {}

    int ShownScore() const override { return m_Score; }
    /// The eight plates that have not fallen.
    const std::vector<Ref<FestivalTarget>>& Targets() const { return m_TargetList; }

private:
    enum Step { eThrowing = 1, eNextBall = 2, eTakingUp = 3 };

    void Bind(Fields& fields) override;
    void Build() override { i_AddBullet(); }
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    void Play();
    void Aim();
    void i_AddBullet();
    void i_CreateTarget();
    int i_ItemIDGets();
    void i_HitTargetCheck();

    Ref<Object> m_TargetRoot;
    Ref<FestivalTarget> m_TargetBase;
    Ref<FestivalBullet> m_BaseBullet;
    Ref<FestivalEffectText> m_EffTextBase;
    Ref<FestivalArrow> m_Arrow;
    Ref<FestivalPetManager> m_StallPet;
    Ref<Camera> m_Camera;
    Ref<Sprite> m_TouchArea;

    std::vector<Ref<FestivalTarget>> m_TargetList;
    std::vector<int> m_ItemIDsStock;  ///< The pictures not dealt out yet.
    Ref<FestivalBullet> m_Bullet;     ///< In the pet's hand.
    std::vector<Ref<FestivalBullet>> m_FesBulletList;
    int m_Score = 0;
};

}  // namespace fluffin
