/*
 * Wraps a button sprite and its caption: position and frame changes go to the sprite, text to the
 * caption.
 */
#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A silent captioned button for development menus.
class TouchObject : public Component {
public:
    bool TouchButton();
    void SetPosition(Vec2 position) { m_TouchButton->SetPosition(position); }
    void AddPosition(Vec2 offset) { m_TouchButton->Move(offset); }
    void SetText(std::string_view text) { m_TouchTextButton->SetText(text); }
    void SetFrameIndex(int frame) { m_TouchButton->SetFrame(frame); }

private:
    void Bind(Fields& fields) override;
    // A starting caption, which stays until the owner calls `SetText`.
    void OnCreate() override { SetText("DeleteSave"); }

    Ref<Sprite> m_TouchButton;
    Ref<TextSprite> m_TouchTextButton;
};

}  // namespace fluffin
