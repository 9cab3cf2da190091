#pragma once

#include "platform/Host.h"

namespace fluffin {

class PathFollower;
class Spline;

/// A ball on the cannon, in flight or on the path. Its sprite is a child, so that it can lag behind its place.
class PuzzLoopObject : public Component {
public:
    int Type() const { return typeNum; }
    void SetType(int type);
    void SetVisible(bool isVisible) { m_Sprite->SetVisible(isVisible); }
    Ref<Sprite> Picture() const { return m_Sprite; }
    Vec2 GetSpritePosition() const { return m_Sprite->Position(); }
    void SetSpritePositin(Vec2 position) { Owner().SetPosition(position); }

    void BindToPath(Ref<Spline> path);
    /// Takes effect after the frame's updates.
    void SetPathFraction(float fraction);
    /// Slides from where it is now to its place on the path.
    void SetInsertAction();

    /// `direction` must not be zero.
    void Shoot(Vec2 direction);
    void ExecFlyUpdate() { SetSpritePositin(GetSpritePosition() + FlyAngle); }
    bool CheckScreenOutBullet() const;

private:
    void Bind(Fields& fields) override;
    void OnLateUpdate() override;

    Ref<Sprite> m_Sprite;
    float MAX_SPEED = 0;  ///< Of a shot, in units a frame along its longer axis.

    Ref<PathFollower> m_contoller;
    int typeNum = 0;
    std::optional<Vec2> m_HitPosition;  ///< Set while it slides in.
    float m_UpdateProductCount = 0;
    Vec2 FlyAngle{0};
};

}  // namespace fluffin
