/*
 * Puts a question to the player and reports a touch on yes or no. The caller sets the text, asks
 * for the touches each frame and decides what follows from them.
 */
#pragma once

#include "frame/Controls.h"
#include "shops/pets/PetShopWindow.h"

namespace fluffin {

/// Asks before a pet is bought.
class PetCheckWindow : public PetShopWindow {
public:
    void SetQuestion(std::string_view question) { m_WindowText->SetText(question); }
    bool TouchCheckYesButton() { return TintButton(m_LeftButton); }
    bool TouchCheckNoButton() { return TintButton(m_RightButton, kSoundNo); }

private:
    void Bind(Fields& fields) override { BIND(m_Window, m_WindowText, m_LeftButton, m_RightButton); }

    Ref<TextSprite> m_WindowText;
    Ref<Sprite> m_LeftButton, m_RightButton;
};

}  // namespace fluffin
