#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A row of the trick list: the trick's name, and a drawing of the gesture that asks for it.
class SkillButton : public Component {
public:
    /// `y` is its height in a list that has not been scrolled.
    void Initialize(int trick, std::string_view name, float y);
    void SetBasePositionOffset(float height) { Owner().SetLocalPosition({BasePosition + Vec2(0, height), 0}); }

private:
    void Bind(Fields& fields) override;

    Ref<Sprite> m_Button;
    Ref<TextSprite> m_ButtonText;
    Vec2 BasePosition{0};
};

}  // namespace fluffin
