#pragma once

#include <vector>

#include "frame/Controls.h"
#include "shops/pets/PetShopWindow.h"

namespace fluffin {

class PetHotel;
struct PutInPetInfo;

/// The hotel's window: the list of rooms, and the button that leaves the current pet here.
class PetHotleWindowCtrl : public PetShopWindow {
public:
    /// Builds the list, once the window is open.
    void Initialize(const std::vector<PutInPetInfo>& keptPets);
    /// Removes the list.
    void EndAction();
    /// One frame of the list: the tapped pet's index among the kept ones, or `kNoButton`.
    int TouchCapcel();

    /// There is a button to leave the pet only while one is at home.
    void SetActionButtonVisible(bool isVisible) { m_ActionButton->SetVisible(isVisible); }
    bool TouchActionButton() { return m_ActionButton->isVisible() && TintButton(m_ActionButton); }
    bool TouchBackButton() { return TintButton(m_BackButton, kSoundNo); }

private:
    void Bind(Fields& fields) override;

    Ref<Sprite> m_ActionButton, m_BackButton;
    Ref<PetHotel> m_PetHotelManager;
};

}  // namespace fluffin
