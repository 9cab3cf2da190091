#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A message that rises into view, stays a moment and rises away.
class SocialResultText : public Component {
public:
    void StartAnimation();

private:
    enum class Step { eIdle = 0, eArriving = 10, eStaying = 20, eLeaving = 30 };

    void Bind(Fields& fields) override { BIND(m_Text); }
    void OnCreate() override;
    void OnUpdate() override;
    /// One frame of rising and fading; true on arrival.
    bool RiseTo(Vec2 target);

    Ref<TextSprite> m_Text;
    Vec2 BASE_POS{0};
    Step m_Sequence = Step::eIdle;
    float m_Counter = 0;
};

}  // namespace fluffin
