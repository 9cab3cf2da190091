#pragma once

#include "platform/Host.h"

namespace fluffin {

struct PutInPetInfo;

/// One room of the hotel, empty until it is given a guest.
class PetHotelCapsel : public Component {
public:
    /// `keptIndex` is the guest's place in the list of kept pets.
    void SetGuest(const PutInPetInfo& pet, int keptIndex);
    /// One frame of the button: the guest's `keptIndex` when it is tapped, else `kNoButton`.
    int Touch(bool isEnabled);

private:
    void Bind(Fields& fields) override;

    Ref<Sprite> m_Capsel, m_Guest;
    Ref<TextSprite> m_NameText;
    int m_KeptIndex = -1;
};

}  // namespace fluffin
