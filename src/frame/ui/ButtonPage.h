#pragma once

#include <string_view>

#include "frame/ui/ScrollPage.h"
#include "platform/sprites/TextSprite.h"

namespace fluffin {

/// A help page with a button that goes on and a back button, which shows and answers only where the page offers it.
/// Every frame its owner calls `MoveWindow` and asks both buttons.
class ButtonPage : public ScrollPage {
public:
    bool TouchButton();
    bool TouchBackButton();
    void SetEnterButtonTextChange(std::string_view text) { m_ButtonText->SetText(text); }

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    virtual bool isBackOffered() const = 0;

    Ref<Sprite> m_Button;
    Ref<TextSprite> m_ButtonText;
    Ref<Sprite> m_BackButton;
};

}  // namespace fluffin
