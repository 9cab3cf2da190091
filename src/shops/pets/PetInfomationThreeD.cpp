/*
 * Shows one breed's model with a shadow beneath it. AwaitShowing only notes the breed; SetVisible
 * has CreatePetInfomationModel build the models when there are none yet. The shadow hangs under
 * the pet, so both move together.
 */
#include "shops/pets/PetInfomationThreeD.h"

#include "frame/consts/Pets.h"
#include "frame/data/CommonPetData.h"
#include "pet/model/Clip.h"
#include "platform/core/Math.h"
#include "platform/models/Animation.h"
#include "platform/models/MeshRenderer.h"

namespace fluffin {
namespace {

constexpr Vec3 kFacingPlayer{0, 180, 0};
constexpr Vec3 kJustAboveFloor{0, 0.01f, 0};

void Hang(Ref<Object> model, Ref<Object> parent, Vec3 position, Vec3 angles, float scale) {
    model->SetParent(parent);
    model->SetLocalPosition(position);
    model->SetLocalAngles(angles);
    model->SetLocalScale(Vec3(scale));
}

}  // namespace

REGISTER_COMPONENT(PetInfomationThreeD);

void PetInfomationThreeD::AwaitShowing(int PetID) {
    m_PetID = PetID;
    m_isCat = CommonPetData::getInstance().Breed(PetID).isCat;
}

void PetInfomationThreeD::SetVisible(bool isVisible) {
    if (isVisible && !m_PetModel.GetTransform()) CreatePetInfomationModel(m_PetID);
    m_PetModel.SetVisible(isVisible);
}

void PetInfomationThreeD::SetStrayPixels(float pixels) {
    // Before the first showing there are no meshes and the value is not kept, so it must be set
    // again once the model is made.
    if (!m_PetModel.GetTransform()) return;
    for (const Ref<MeshRenderer>& mesh : m_PetModel.GetTransform()->GetAllBelow<MeshRenderer>()) {
        mesh->SetStrayPixels(pixels);
    }
}

void PetInfomationThreeD::CreatePetInfomationModel(int PetID) {
    AwaitShowing(PetID);
    const PersonalDate& breed = CommonPetData::getInstance().Breed(PetID);

    // The shadow hangs under the pet's model, so it is taken down first.
    m_shadow.DestroyModel();
    m_PetModel.DestroyModel();
    m_PetModel.CreateModel(Consts::PETS_PATH_ARRAY.at(PetID)[0], true);
    m_shadow.CreateModel(Consts::ShadowModelPath, false);
    Hang(m_PetModel.GetTransform(), Owner(), Vec3(0), kFacingPlayer, 1);
    Hang(m_shadow.GetTransform(), m_PetModel.GetTransform(), kJustAboveFloor, Vec3(0), breed.m_ShadowScale[0]);

    // Or a row of pets would breathe and blink as one.
    ClipState& idle = m_PetModel.GetTransform()->Get<Animation>()->State(Clip::kStand);
    // If there were 20 breeds, breed 5 would start a quarter of the way into the clip.
    idle.time = idle.length * PetID / Consts::kBreedCount;
}

}  // namespace fluffin
