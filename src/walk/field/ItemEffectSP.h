#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A big coin with its worth, or a diamond, that rises from its chip, fades and removes itself.
class ItemEffectSP : public Component {
public:
    void Initialize(int frame, Vec2 position, Vec2 target);
    void SetNum(int coins);

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Ref<Sprite> sprite;
    Ref<TextSprite> m_text;
    Vec2 Velocity{0};  ///< Per frame.
    int Count = 0;
};

}  // namespace fluffin
