#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace fluffin {

class SubPetModel;

/// The second pets in the room. Only swapping pets adds one, and that is switched off.
class SubPetManager : public Component {
public:
    void ExecUpdatePets();
    void ExecLock() { m_isExecLock = true; }
    void ExecUnLock() { m_isExecLock = false; }
    void AllVisible(bool isVisible);
    void AddPet(int breed, Vec3 position, float yaw);

    /// Chooses the second pet that makes room, of that breed if there is one, and tells where it is.
    Vec3 GetSubPosition(int breed);
    bool isSleepSacrifaice() const;
    /// Removes the chosen one.
    void SacrifaiceSubPet();

    const std::vector<Ref<SubPetModel>>& Pets() const { return m_PetModelList; }

private:
    std::vector<Ref<SubPetModel>> m_PetModelList;
    Ref<SubPetModel> m_Sacrifaice;
    bool m_isExecLock = false;
};

}  // namespace fluffin
