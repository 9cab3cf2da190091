/*
 * Changes which pet is on show: a first one, a bought one, the next breed, one from storage or one
 * read from text. The pet's data is set before the figure is rebuilt or Respone() is called. The
 * swap with a second pet takes two calls, one to exchange the pets and one to wake a sleeping
 * newcomer and finish.
 */
#include "frame/consts/Pets.h"
#include "pet/PetModelManager.h"
#include "pet/model/SubPetManager.h"

namespace fluffin {
namespace {

constexpr float kAboutToWake = 0.95f;  // Of the sleeping clip.

}  // namespace

void PetModelManager::SetFirstPetModel(int id) {
    PetID = id;
    SetMinimumGrow();
}

void PetModelManager::SetMinimumGrow() {
    Glow = 0;
    Respone();
}

void PetModelManager::GlowUpModel() {
    SetMinimumGrow();
    DesToy();
    ProductSeq = ActionStep::eNone;
}

void PetModelManager::ChangeID() {
    PetID = (PetID + 1) % Consts::kBreedCount;
    GlowUpModel();
    m_SubPetManager->AllVisible(true);
}

void PetModelManager::SetBuyPet(int id, const std::string& name) {
    // Must come before the name and ID below replace those of the pet being stored.
    if (!m_isPetLost) PetPutIn(-1);
    m_isPetLost = false;
    m_PetName = name;
    PetID = id;
    Glow = 0;
    RebuildModel(false);
    SetFirstContactNum();
}

void PetModelManager::SetTapPutPet(int index) {
    TakeOutOfStorage(index);
    RebuildModel(false);
    RequestAllItemRottery();
}

void PetModelManager::ChangePutinPet() {
    if (isPetViewOK()) SetTapPutPet(0);
}

void PetModelManager::SetTakeOverString(const std::string& text) {
    ReadTakeOverString(text);
    Respone();
}

/// The current pet becomes a second pet where it stands, and the first stored one takes its figure's place.
void PetModelManager::ACT_StageOutAndStagenIn() {
    isStaticFine = true;
    if (ProductSeq == ActionStep::eStart) {
        SwapWithSecondPet();
        ProductSeq = ActionStep::eRunning;
    } else if (ProductSeq == ActionStep::eRunning) {
        // True when the swap found the newcomer's figure asleep and started this clip.
        if (CheckNowAction("Sleep")) {
            m_PetModel->SetWakeUpTexture(Consts::PETS_PATH_ARRAY.at(PetID)[0], PetID);
            Play({"Sleep_out", Clip::kStand});
        }
        ProductSeq = ActionStep::eNone;
    }
}

void PetModelManager::SwapWithSecondPet() {
    // These three are read before ChangePutinPet() replaces the ID and the figure.
    const int leavingBreed = PetID;
    const Vec3 leavingPosition = GetPosition();
    const float leavingYaw = m_PetModel->GetRotateY();
    // The index is at most the number already stored: with 1 stored and 3 from NowSubPetEntryNum()
    // it is 1.
    PetPutIn(std::min(static_cast<int>(m_PutinPetInfo.size()), NowSubPetEntryNum()));
    ChangePutinPet();

    // PetID is now the newcomer's. Its old figure still supplies the place and the sleep state, so
    // both are read before SacrifaiceSubPet().
    PlaceFacingPlayer(m_SubPetManager->GetSubPosition(PetID));
    m_PetModel->SetIndifferenceMeshVisibleSet(true);
    if (m_SubPetManager->isSleepSacrifaice()) {
        m_PetModel->SetActionNormalPlay("Sleep");
        m_PetModel->SeekAnimation(kAboutToWake);
        m_PetModel->SetSleepTexture(Consts::PETS_PATH_ARRAY.at(PetID)[0], PetID);
    }
    m_SubPetManager->SacrifaiceSubPet();
    m_SubPetManager->AddPet(leavingBreed, leavingPosition, leavingYaw);
}

}  // namespace fluffin
