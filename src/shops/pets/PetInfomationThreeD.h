#pragma once

#include "pet/model/ModelBase.h"

namespace fluffin {

/// A young pet on display, with its shadow.
class PetInfomationThreeD : public Component {
public:
    /// The model hangs under this object, facing the player, and goes with it.
    void CreatePetInfomationModel(int PetID);
    /// Takes the breed now and makes its model the first time that it is shown, so that a pet that is never shown
    /// costs no memory.
    void AwaitShowing(int PetID);
    void SetVisible(bool isVisible);
    /// From its parent.
    void SetPosition(Vec3 position) { Owner().SetLocalPosition(position); }
    /// How far, in pixels, its coarser levels of detail may stray from its shape.
    void SetStrayPixels(float pixels);

    int PetID() const { return m_PetID; }
    bool isCat() const { return m_isCat; }

private:
    ModelBase m_PetModel;
    ModelBase m_shadow;
    bool m_isCat = false;
    int m_PetID = 0;
};

}  // namespace fluffin
