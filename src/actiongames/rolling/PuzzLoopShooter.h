#pragma once

#include "platform/Host.h"

namespace fluffin {

class PuzzLoopObject;

/// The cannon in the middle of the track. It turns to a held pointer and fires on the release.
class PuzzLoopShooter : public Component {
public:
    /// One frame. Gives the ball that it fired, after which it needs another.
    Ref<PuzzLoopObject> Exec();
    bool isLoaded() const { return static_cast<bool>(m_MyBullet); }
    /// Takes a ball in place of any that it holds. After a shot the ball first slides out to the muzzle.
    void Load(Ref<PuzzLoopObject> ball);
    /// Forgets a press that it has taken.
    void CancelAim() { SetAiming(false); }

    bool isReady() const { return m_BulletShooterSequnece == Step::eReady; }
    Ref<PuzzLoopObject> LoadedBall() const { return m_MyBullet; }
    /// Degrees; 0 points up.
    float GetShooter_rotation() const { return m_Shooter->Rotation(); }

private:
    enum class Step { eReady = 0, eReload = 5, eSupply = 10 };

    void Bind(Fields& fields) override;
    void OnCreate() override { SetAiming(false); }
    void OnUpdate() override;

    Ref<PuzzLoopObject> i_ExecShooterUpdate();
    void Supply();
    Vec2 GetShooterPoint() const;
    void SetAiming(bool isAiming);

    Ref<Sprite> m_Shooter;
    Ref<Object> m_ShooterPoint;
    std::vector<Ref<Sprite>> m_Lines;

    Ref<PuzzLoopObject> m_MyBullet;
    Step m_BulletShooterSequnece = Step::eSupply;
    bool isShooterPush = false;
    float m_ProductCount = 0;    ///< Ticks of the supply.
    float m_AnimationCount = 0;  ///< Ticks of the recoil.
};

}  // namespace fluffin
