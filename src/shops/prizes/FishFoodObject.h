#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The fishing line, which hangs from its top, and the bait at its end.
class FishFoodObject : public Component {
public:
    void i_LineChangeLength(float length);
    Vec2 GetFishFoodPosition() const { return m_FishFood->Position(); }
    void SetAlpha(float alpha);

private:
    void Bind(Fields& fields) override;

    Ref<Sprite> m_Line;
    Ref<Sprite> m_FishFood;
};

}  // namespace fluffin
