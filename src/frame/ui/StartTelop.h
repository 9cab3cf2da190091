#pragma once

#include "platform/sprites/Sprite.h"

namespace fluffin {

/// The "START!" banner, which swells into view, rests and bursts away.
class StartTelop {
public:
    /// Makes the sprite on first use and starts from the beginning.
    void Start();
    /// One frame; true once the banner has gone.
    bool Exec();
    void Destroy() { m_StartTelop.Destroy(); }

private:
    enum class Step { eAppearing = 12, eResting = 13, eBursting = 14 };

    void Show(Vec2 size, float alpha);
    void GoTo(Step step);

    Ref<Sprite> m_StartTelop;
    Step m_Step = Step::eAppearing;
    float m_ProductCount = 0;
};

}  // namespace fluffin
