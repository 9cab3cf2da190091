#include "shops/pets/PetCarousel.h"

#include "frame/TimeManager.h"
#include "frame/consts/Pets.h"
#include "frame/consts/Screen.h"
#include "frame/data/CommonPetData.h"
#include "platform/core/Math.h"
#include "shops/pets/PetInfomationThreeD.h"

namespace fluffin {
namespace {

constexpr int kLateBreeds = 2;
constexpr float kTableTurnOffset = 120;
/// While the ring turns, the pets may be drawn coarser than at rest: their shapes stray by up to this, in pixels.
constexpr float kTurningStrayPixels = 2;

/// The last breeds of the table came to the shop in the summer of 2016.
int OfferedBreeds() {
    const bool haveAllArrived = TimeManager::GetInstance().m_Time >= DateTime(2016, 7, 1);
    return haveAllArrived ? Consts::kBreedCount : Consts::kBreedCount - kLateBreeds;
}

/// Angle 0 is the front of the ring, nearest the camera.
Vec3 RingPosition(int degrees) {
    return {-SinDegrees(degrees) * Consts::ROT_RADIUS, 0,
            Consts::PETSELECT_BASE_Z - CosDegrees(degrees) * Consts::ROT_RADIUS};
}

}  // namespace

REGISTER_COMPONENT(PetCarousel);

void PetCarousel::Bind(Fields& fields) {
    BIND(m_PetsHanger, m_RootingTable);
}

void PetCarousel::OnCreate() {
    for (int breed = 0; breed < OfferedBreeds(); ++breed) {
        const auto pet = Object::Create("Pet", m_PetsHanger)->Add<PetInfomationThreeD>();
        // Most visits show only one kind.
        pet->AwaitShowing(breed);
        (pet->isCat() ? m_Cats : m_Dogs).push_back(pet);
    }
    PlacePets();
    Hide();
}

void PetCarousel::ShowPets(auto isShown) {
    for (const Ring* ring : {&m_Dogs, &m_Cats}) {
        for (const auto& pet : *ring) pet->SetVisible(isShown(*pet));
    }
}

void PetCarousel::ShowKind(bool isCat) {
    m_isCatShown = isCat;
    m_RootingTable->SetActive(true);
    ShowPets([=](const PetInfomationThreeD& pet) { return pet.isCat() == isCat; });
    // Their models may have been made just now.
    DrawTurning(m_isTurning);
}

void PetCarousel::ShowAlone(int PetID) {
    ShowPets([=](const PetInfomationThreeD& pet) { return pet.PetID() == PetID; });
}

void PetCarousel::Hide() {
    m_RootingTable->SetActive(false);
    ShowPets([](const PetInfomationThreeD&) { return false; });
}

void PetCarousel::Turn() {
    if (Input::isPressed()) {
        m_Dial.Press(Input::Position().x);
    } else if (Input::isReleased()) {
        m_Dial.Release(std::ssize(ShownRing()));
    } else if (Input::isHeld()) {
        m_Dial.Drag(Input::Position().x);
    } else {
        TakeWheel();
        m_Dial.Settle();
    }
    PlacePets();
}

void PetCarousel::TakeWheel() {
    // A touchpad's fractions add up to notches; a leftward drag and scrolling down or right bring on the pet to the
    // right.
    m_WheelNotches += Input::Wheel() + Input::SidewaysWheel();
    const auto steps = static_cast<int>(m_WheelNotches);
    m_WheelNotches -= static_cast<float>(steps);
    if (steps != 0) m_Dial.Step(std::ssize(ShownRing()), steps);
}

int PetCarousel::FrontBreed() const {
    return ShownRing().at(m_Dial.FrontSlot(std::ssize(ShownRing())))->PetID();
}

void PetCarousel::PlacePets() {
    const int angle = static_cast<int>(m_Dial.Angle());
    // The table turns with the last breed of the shop's list.
    int lastBreed = -1;
    int lastAngle = angle;
    for (const Ring* ring : {&m_Dogs, &m_Cats}) {
        const int slots = std::ssize(*ring);
        for (int slot = 0; slot < slots; ++slot) {
            const int petAngle = angle + slot * CarouselDial::SlotAngle(slots);
            ring->at(slot)->SetPosition(RingPosition(petAngle));
            if (ring->at(slot)->PetID() > lastBreed) {
                lastBreed = ring->at(slot)->PetID();
                lastAngle = petAngle;
            }
        }
    }
    m_RootingTable->SetLocalAngles({0, static_cast<float>(lastAngle) + kTableTurnOffset, 0});
    if (m_isTurning != !m_Dial.isAtRest()) DrawTurning(!m_isTurning);
}

void PetCarousel::DrawTurning(bool isTurning) {
    m_isTurning = isTurning;
    for (const Ring* ring : {&m_Dogs, &m_Cats}) {
        for (const auto& pet : *ring) pet->SetStrayPixels(isTurning ? kTurningStrayPixels : 1);
    }
}

}  // namespace fluffin
