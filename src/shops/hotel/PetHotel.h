#pragma once

#include <vector>

#include "frame/ui/Scroller.h"
#include "platform/Host.h"

namespace fluffin {

class PetHotelCapsel;
class ScroolBar;
struct PutInPetInfo;

/// The hotel's rooms, in a list that scrolls.
class PetHotel : public Component {
public:
    /// Whole rows, at least three of them, with at least four rooms to spare.
    static int CapsuleCount(int guests);

    void Initialize(const std::vector<PutInPetInfo>& keptPets);
    /// One frame of scrolling and tapping: the tapped pet's index among the kept ones, or `kNoButton`.
    int TouchPetCapcel();

private:
    void Bind(Fields& fields) override;
    void i_ScroolLimitSetting();
    void ScroolCheck();

    Ref<PetHotelCapsel> m_Base;
    Ref<Object> m_Rooms;
    Ref<ClipArea> m_ClipField;
    std::vector<Ref<PetHotelCapsel>> m_CapselList;
    Ref<ScroolBar> m_ScroolBar;
    Scroller m_Scroller{Scroller::kShortGlide};
};

}  // namespace fluffin
