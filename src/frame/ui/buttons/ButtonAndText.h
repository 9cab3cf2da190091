#pragma once

#include "frame/consts/Screen.h"
#include "frame/ui/buttons/SpriteButton.h"
#include "platform/core/Math.h"

namespace fluffin {

/// A `SpriteButton` whose caption is not its child, and darkens with it all the same.
class ButtonAndText : public SpriteButton {
public:
    ButtonAndText(Ref<Sprite> sprite, Ref<TextSprite> text) : SpriteButton(sprite), m_Text(text) {}

private:
    void OnButtonDown() override { Tint(Consts::TOUCH_COLOR); }
    void OnButtonUp() override { Tint(Consts::DEFAULT_COLOR); }
    void OnButtonOutOfRange() override { Tint(Consts::DEFAULT_COLOR); }

    void Tint(Color tint) {
        m_Sprite->SetTint(tint);
        m_Text->SetTint(tint);
    }

    Ref<TextSprite> m_Text;
};

}  // namespace fluffin
