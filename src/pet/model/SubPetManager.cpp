/*
 * Holds the second pets, updates them together and replaces them. GetSubPosition must come first
 * in a removal: it stores its choice in m_Sacrifaice, which isSleepSacrifaice and SacrifaiceSubPet
 * then use. The lock stops the updates but not AllVisible.
 */
#include "pet/model/SubPetManager.h"

#include "frame/consts/Pets.h"
#include "pet/model/SubPetModel.h"
#include "platform/Host.h"

namespace fluffin {
namespace {

constexpr Vec3 kBackOfRoom{0, 0, 4.5f};

}  // namespace

REGISTER_COMPONENT(SubPetManager);

void SubPetManager::ExecUpdatePets() {
    if (m_isExecLock) return;
    for (const auto& pet : m_PetModelList) pet->ExecUpdate();
}

void SubPetManager::AllVisible(bool isVisible) {
    for (const auto& pet : m_PetModelList) pet->SetVisible(isVisible);
}

void SubPetManager::AddPet(int breed, Vec3 position, float yaw) {
    const auto pet = Object::Create("SubPetModelProduct", Owner())->Add<SubPetModel>();
    pet->CreateModel(Consts::PETS_PATH_ARRAY.at(breed)[0], breed);
    pet->Model().SetRotate(Vec3(0, yaw, 0));
    pet->Model().SetPosition(position);
    pet->Model().SetAction(Clip::kStand);
    // A new pet would otherwise begin in its sleep step.
    pet->WalkingMode();

    // Slot 0 stays at the front: if it has been removed and only slot 1 is left, the newcomer
    // becomes 0 and goes before it.
    const bool isFirstSlotTaken = !m_PetModelList.empty() && m_PetModelList.front()->GetIndex() == 0;
    pet->SetIndex(isFirstSlotTaken ? 1 : 0);
    m_PetModelList.insert(isFirstSlotTaken ? m_PetModelList.end() : m_PetModelList.begin(), pet);
}

Vec3 SubPetManager::GetSubPosition(int breed) {
    if (m_PetModelList.empty()) return kBackOfRoom;
    const auto alike = std::ranges::find(m_PetModelList, breed, [](const auto& pet) { return pet->GetPetID(); });
    const int count = static_cast<int>(m_PetModelList.size());
    m_Sacrifaice = alike != m_PetModelList.end() ? *alike : m_PetModelList[Random::Range(0, count)];
    return m_Sacrifaice->Model().GetPosition();
}

bool SubPetManager::isSleepSacrifaice() const {
    return m_Sacrifaice && m_Sacrifaice->Model().CheckNowAction("Sleep");
}

void SubPetManager::SacrifaiceSubPet() {
    // Taken off the list first, so that no update reaches a destroyed pet.
    std::erase(m_PetModelList, m_Sacrifaice);
    m_Sacrifaice.Destroy();
}

}  // namespace fluffin
