#pragma once

#include "frame/Controls.h"
#include "shops/pets/PetShopWindow.h"

namespace fluffin {

class PetInfomationThreeD;
struct PutInPetInfo;

/// The profile of a kept pet, who stands in front of it.
class PetInfoWindowNeo : public PetShopWindow {
public:
    /// Fills the window and makes the pet's model, still hidden.
    void SetPetInfomation(const PutInPetInfo& pet);
    void SetPetVisible(bool isVisible);
    /// Removes the pet's model.
    void ObjectDestroy();

    bool TouchCloseButton() { return CloseButton(m_CloseButton); }
    /// A pet can be picked up only while none is at home.
    void SetPutinButtonVisible(bool isVisible) { m_PutinButton->SetVisible(isVisible); }
    bool TouchPutinButton() { return m_PutinButton->isVisible() && TintButton(m_PutinButton); }

private:
    void Bind(Fields& fields) override;

    Ref<Sprite> m_CloseButton, m_PutinButton;
    Ref<TextSprite> m_NameText, m_BreedText, m_BirthdayText, m_DaysText;
    Ref<PetInfomationThreeD> m_InfomationPet;
};

}  // namespace fluffin
