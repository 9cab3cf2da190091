/*
 * Plays the thrower's clips in pairs. When the first clip stops, OnUpdate starts the one named in
 * m_NextClip and empties that name, which makes isEndAnimation true and lets Festival go on.
 * i_CreatePet has to come before the clip methods, as it finds the Animation they use.
 */
#include "actiongames/festival/FestivalPetManager.h"

#include "frame/consts/Actions.h"
#include "frame/consts/Pets.h"
#include "platform/core/Math.h"
#include "platform/models/Animation.h"

namespace fluffin {
namespace {

constexpr Vec3 BasePosition{-0.55f, 0, 4.05f};
constexpr Vec3 BaseRotate{0, 30, 0};
constexpr Vec3 kFirstBreedOffset{0, 0, 0.1f};
constexpr Vec3 kShadowPosition{0, 0.01f, 0};
constexpr std::string_view kReadyClip = "Festive_Loop";

}  // namespace

REGISTER_COMPONENT(FestivalPetManager);

void FestivalPetManager::i_CreatePet(int breed) {
    if (m_PetModel) return;

    SavePetID = breed;
    m_PetModel = Templates::Instantiate(Consts::PETS_PATH_ARRAY.at(breed).at(0));
    m_Animation = m_PetModel->Get<Animation>();
    const Ref<Object> shadow = Templates::Instantiate(Consts::ShadowModelPath);
    shadow->SetPosition(kShadowPosition);
    // Joined on before the layer is set, so that SetLayerRecursively reaches the shadow as well.
    shadow->SetParent(m_PetModel);

    m_PetModel->SetPosition(breed == 0 ? BasePosition + kFirstBreedOffset : BasePosition);
    m_PetModel->SetAngles(BaseRotate);
    m_PetModel->SetParent(Owner());
    m_PetModel->SetLayerRecursively(Owner().LayerNumber());
}

void FestivalPetManager::i_CheatChangePetModel() {
    m_PetModel.Destroy();
    // The old model has to be gone by now, as i_CreatePet keeps an existing one. The remainder
    // leads from the last breed back to 0.
    i_CreatePet((SavePetID + 1) % std::ssize(Consts::PETS_PATH_ARRAY));
    DefaultPet();
}

void FestivalPetManager::DefaultPet() {
    Play(kReadyClip, "");
}

void FestivalPetManager::SetFire() {
    Play("Festive_out", Consts::ACTION_NAME.front());
}

void FestivalPetManager::SetCharge() {
    Play("Festive_in", kReadyClip);
}

void FestivalPetManager::OnUpdate() {
    if (!isEndAnimation() && !m_Animation->isPlaying()) Play(m_NextClip, "");
}

void FestivalPetManager::Play(std::string_view clip, std::string_view nextClip) {
    // Comes first because clip may be a view of m_NextClip, passed in by OnUpdate, and the next
    // line overwrites that.
    m_Animation->Play(clip);
    m_NextClip = nextClip;
}

}  // namespace fluffin
