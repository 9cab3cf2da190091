/*
 * Joins the pet's saved record to its model and to the player's global state. `Intialize` loads
 * the record and builds the model, and has to run before `SetCamerTransform` and the frame
 * updates, which use that model. A pause and a quit both pass through `EndSession`, which reports,
 * adds up the play time and saves.
 */
#include "pet/PetModelManager.h"

#include "frame/AudioManager.h"
#include "frame/Global.h"
#include "frame/MainResourceManager.h"
#include "frame/consts/Player.h"
#include "frame/consts/ToInt.h"
#include "pet/model/CameraAdvance.h"
#include "pet/model/SubPetManager.h"
#include "platform/time/Clock.h"

namespace fluffin {
namespace {

/// By `eVOICE_TIMING`.
using VoiceNames = std::array<std::string_view, 12>;
// The integer value of the timing is the index, so both tables must keep the enum's order: timing
// 1 is DOG_SE_07 for a dog and CAT_SE_13 for a cat.
constexpr VoiceNames DogVoiceNames = {"DOG_SE_11", "DOG_SE_07", "SE_EAT",    "SE_DRINK",  "DOG_SE_07", "DOG_SE_07",
                                      "DOG_SE_13", "DOG_SE_12", "DOG_SE_14", "DOG_SE_10", "DOG_SE_07", "SE_CALL_DOG"};
constexpr VoiceNames CatVoiceNames = {"SE_CALL_CAT", "CAT_SE_13", "SE_EAT",    "SE_DRINK",  "CAT_SE_13", "CAT_SE_13",
                                      "CAT_SE_16",   "",          "CAT_SE_17", "CAT_SE_17", "CAT_SE_13", "SE_CALL_CAT"};

}  // namespace

REGISTER_COMPONENT(PetModelManager);

void PetModelManager::OnCreate() {
    m_PetModelManagerInstance = this;
    CreateProps();
    m_SubPetManager = Object::Create("SUBPetManager")->Add<SubPetManager>();
}

void PetModelManager::Intialize() {
    // Loading comes first, since the name and breed read below belong to the record.
    i_LoadPetData();
    // A player's record that was lost or reset beside a pet with a name never offers that pet's place for adoption.
    Global& player = Global::GetInstance();
    if (player.m_TutrialFlag == Consts::eTUTORIAL_FLAG::eTUTORIAL_START && !m_PetName.empty()) {
        player.RebuildAroundPet(Breed().m_Value);
    }
    SetupModel();
    m_Affection = MainResourceManager::CreateComponent<Affections>("Main/Component/Affections");
    StrokeHand = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/Hand");
    StrokeHand->SetVisible(false);
}

void PetModelManager::SetCamerTransform(Ref<Camera> threeD, Ref<Camera> twoD) {
    m_ThreeDimantionCamera = threeD;
    m_TwoDimentionCamera = twoD;
    // `PetCamera` goes through the 3D camera, so that must be stored before this line.
    PetCamera().SetTarget(m_PetModel->GetTransform());
}

CameraAdvance& PetModelManager::PetCamera() const {
    return *m_ThreeDimantionCamera->Get<CameraAdvance>();
}

void PetModelManager::OnUpdate() {
    SickUpdate();
    // The status is copied after `SickUpdate` and before the model's update, so the model works
    // with this frame's illness.
    m_PetModel->m_BadStatus = m_PetBadStatus;
    m_PetModel->ExecUpdate(isCat());
    FollowWithShadow();
    i_TimeCount();
    FollowWithBalloon();
    if (Input::isKeyPressed("E")) SetterLoopText();
}

void PetModelManager::OnLateUpdate() {
    i_FaceOfGARO();
}

void PetModelManager::OnPause(bool isPaused) {
    if (isPaused) EndSession();
}

void PetModelManager::OnQuit() {
    EndSession();
}

void PetModelManager::EndSession() {
    // The callback runs before the save, so that what it changes in the pet is saved as well.
    if (m_OnEndSession) m_OnEndSession();
    m_PlayTotalSeconds += i_GetActiveTimeSeconds();
    i_SavePetData();
}

int PetModelManager::CheckGrowUpParameter(bool isCheat) {
    // The qualifier is needed: this method hides the record's own of the same name, and the
    // two-argument call would not compile without it.
    return PetRecord::CheckGrowUpParameter(Global::GetInstance(), isCheat);
}

void PetModelManager::SetDrugItemEffect(const DrugInfo& item) {
    AddEffects(item);
    if (!item.m_isGameFreeTime) return;
    Log::Line("ゲーム全開放時間の延長を具申しました");
    // A further drug of this kind overwrites the earlier start and does not add to it.
    Global::GetInstance().m_MiniGameFreeStartTime = Clock::Now();
}

void PetModelManager::MinigamePlaysAction() {
    // Counts before paying, so the game just played is included: a count of 0 is passed on as 1.
    PayForMiniGame(++Global::GetInstance().m_TodayMinigameCount);
}

void PetModelManager::PlayVoiceAction(eVOICE_TIMING timing) const {
    // `at` throws for a timing beyond the table's twelve entries.
    const std::string_view key = (isCat() ? CatVoiceNames : DogVoiceNames).at(ToInt(timing));
    if (!key.empty()) PlaySe(key);
}

}  // namespace fluffin
