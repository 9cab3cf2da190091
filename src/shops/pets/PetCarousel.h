#pragma once

#include <vector>

#include "platform/Host.h"
#include "shops/pets/CarouselDial.h"

namespace fluffin {

class PetInfomationThreeD;

/// The breeds on offer, dogs and cats each on a ring of their own over one turntable. It starts with nothing shown.
/// Screens include it with `use: PetShop/Carousel`.
class PetCarousel : public Component {
public:
    /// Shows the turntable with the pets of one kind. The ring keeps its angle.
    void ShowKind(bool isCat);
    /// Leaves only that breed on the turntable.
    void ShowAlone(int PetID);
    void Hide();
    bool isCatShown() const { return m_isCatShown; }

    /// One frame of following the pointer or settling. Without a touch, each notch of the wheel, or of a sideways
    /// scroll, turns the ring by one pet.
    void Turn();
    bool isAtRest() const { return m_Dial.isAtRest(); }
    /// The breed in front, of the kind shown.
    int FrontBreed() const;

private:
    using Ring = std::vector<Ref<PetInfomationThreeD>>;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void TakeWheel();
    void DrawTurning(bool isTurning);
    void PlacePets();
    void ShowPets(auto isShown);
    const Ring& ShownRing() const { return m_isCatShown ? m_Cats : m_Dogs; }

    Ref<Object> m_PetsHanger;
    Ref<Object> m_RootingTable;
    Ring m_Dogs, m_Cats;
    CarouselDial m_Dial;
    /// Scrolled, and not yet a whole notch.
    float m_WheelNotches = 0;
    /// The pets are drawn as moving.
    bool m_isTurning = false;
    bool m_isCatShown = false;
};

}  // namespace fluffin
