#pragma once

#include "frame/Controls.h"
#include "frame/ui/NameEntry.h"
#include "shops/pets/PetShopWindow.h"

namespace fluffin {

/// Takes the name of a new pet, and keeps it for the next try.
class PetNameInputWindow : public PetShopWindow {
public:
    void KeyboardOpen() { m_NameInputField->KeyboardOpen(); }
    /// One frame of typing.
    void TextInputerMode() { m_NameInputField->Exec(); }
    const std::string& Name() const { return m_NameInputField->Name(); }

    /// Grey and deaf while the name is empty.
    bool TouchOKButton();
    bool TouchNoButton() { return TintButton(m_RightButton, kSoundNo); }

private:
    void Bind(Fields& fields) override;

    Ref<NameEntry> m_NameInputField;
    Ref<Sprite> m_LeftButton, m_RightButton;
};

}  // namespace fluffin
