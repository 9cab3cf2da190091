/*
 * Shows a title and a text, with touch methods for the caller to poll. The number of captions
 * given to SetText decides which buttons appear and so which methods apply: TouchOKButton for one,
 * the two Twin methods for two.
 */
#pragma once

#include "frame/Controls.h"
#include "shops/pets/PetShopWindow.h"

namespace fluffin {

/// A message with one button or two.
class PetShopCommonWindow : public PetShopWindow {
public:
    void SetText(TextKey title, TextKey text, TextKey button);
    void SetText(TextKey title, TextKey text, TextKey leftButton, TextKey rightButton);
    bool TouchOKButton() { return TintButton(m_OKButton); }
    bool TouchTwinOKButton() { return TintButton(m_TwinOKButton); }
    bool TouchTwinNoButton() { return TintButton(m_TwinNOButton); }

private:
    void Bind(Fields& fields) override;
    void SetMessage(TextKey title, TextKey text, bool isTwin);

    Ref<TextSprite> m_TitleText, m_Text;
    Ref<Sprite> m_OKButton, m_TwinOKButton, m_TwinNOButton;
    Ref<TextSprite> m_OKButtonText, m_TwinOKButtonText, m_TwinNOButtonText;
};

}  // namespace fluffin
