#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The points of a line, which drift off, fade and destroy themselves.
class ExChangeTextEffect : public Component {
public:
    void SetText(int addScore, Vec2 position);

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Ref<TextSprite> m_TextSpr;
    Vec2 AddingPosition{0};  ///< In a tick.
    float DeleteTime = 0;
    float m_TimeCounter = 0;
};

}  // namespace fluffin
