#pragma once

#include "frame/ui/ScrollPage.h"
#include "platform/sprites/TextSprite.h"

namespace fluffin {

/// The help page on decorating the room, with the player's own pet in its picture. Every frame its owner calls
/// `MoveWindow` and asks both buttons.
class TutorialLayoutWindow : public ScrollPage {
public:
    /// Offers the back button on every page made from now on.
    static void BackButtonEnable() { m_isBackEnable = true; }

    void SetEnterButtonTextChange(std::string_view text) { m_ButtonText->SetText(text); }
    bool TouchButton();
    bool TouchBackButton();

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    static inline bool m_isBackEnable = false;

    Ref<Sprite> m_Button;
    Ref<TextSprite> m_ButtonText;
    Ref<Sprite> m_BackButton;
    Ref<Sprite> m_GachaIcon;
    Ref<Sprite> m_Pet;
};

}  // namespace fluffin
