/*
 * Lays the hotel's rooms out in rows of three, fills the first ones with guests and turns a tap
 * into the guest's index. Initialize comes first, since the rooms that it spawns set the scroll
 * limit; after that, each TouchPetCapcel call scrolls the list before it asks the rooms.
 */
#include "shops/hotel/PetHotel.h"

#include "frame/Controls.h"
#include "frame/MainResourceManager.h"
#include "frame/ui/ScroolBar.h"
#include "pet/record/PutInPetInfo.h"
#include "shops/hotel/PetHotelCapsel.h"

namespace fluffin {
namespace {

constexpr Vec2 BASE_LEFT_TOP{-138, 102};
constexpr Vec2 CAPCEL_SPACE{128, 128};
constexpr int kColumns = 3;
constexpr int kRowsInView = 3;
constexpr int kSpareRooms = 4;
constexpr Vec2 kScrollBarPosition{185, -25};
constexpr float kScrollBarDepth = -1;

}  // namespace

REGISTER_COMPONENT(PetHotel);

void PetHotel::Bind(Fields& fields) {
    BIND(m_Base, m_Rooms, m_ClipField);
}

int PetHotel::CapsuleCount(int guests) {
    // Rounds up to whole rows: 6 guests give (6 + 4 + 2) / 3 = 4 rows, so 12 rooms, while no
    // guests give 2 rows, raised to 3.
    const int rows = (guests + kSpareRooms + kColumns - 1) / kColumns;
    return std::max(rows, kRowsInView) * kColumns;
}

void PetHotel::Initialize(const std::vector<PutInPetInfo>& keptPets) {
    std::vector<int> guests;
    for (int index = 0; index < std::ssize(keptPets); ++index) {
        // Keeps the index into keptPets, not a count of the guests, because a tap must name the
        // pet in the caller's list.
        if (!keptPets[index].m_isSubPop) guests.push_back(index);
    }
    for (int room = 0; room < CapsuleCount(std::ssize(guests)); ++room) {
        const auto capsule = m_CapselList.emplace_back(Spawn(m_Base, m_Rooms));
        capsule->Owner().SetPosition(BASE_LEFT_TOP + CAPCEL_SPACE * Vec2(room % kColumns, -(room / kColumns)));
        if (room < std::ssize(guests)) capsule->SetGuest(keptPets[guests[room]], guests[room]);
    }
    i_ScroolLimitSetting();
}

void PetHotel::i_ScroolLimitSetting() {
    const int rows = std::ssize(m_CapselList) / kColumns;  // always whole rows
    // Only the rows past the view add to the distance: 4 rows give 128, and 3 give zero.
    m_Scroller.SetLimit(CAPCEL_SPACE.y * (rows - kRowsInView));
    if (!m_Scroller.isScrollable()) return;
    m_ScroolBar = MainResourceManager::CreateComponent<ScroolBar>("Main/Component/ScroolBar");
    m_ScroolBar->Initalize(kScrollBarPosition);
    m_ScroolBar->SetDepth(kScrollBarDepth);
    m_ScroolBar->Owner().SetParent(Owner());
}

void PetHotel::ScroolCheck() {
    if (m_Scroller.Update()) m_Rooms->SetLocalPosition({0, m_Scroller.Distance(), 0});
    if (m_ScroolBar) m_ScroolBar->SetGripPosition(m_Scroller.Fraction());
}

int PetHotel::TouchPetCapcel() {
    ScroolCheck();
    // Rooms scrolled out of the clip field take no taps, but are still touched, so that their tint
    // goes back.
    const bool isEnabled = !m_Scroller.isDragging() && isPointerOver(m_ClipField);
    for (const Ref<PetHotelCapsel>& capsule : m_CapselList) {
        if (const int kept = capsule->Touch(isEnabled); kept != kNoButton) return kept;
    }
    return kNoButton;
}

}  // namespace fluffin
