/*
 * Fills the profile of a kept pet and manages the 3D model that goes with it. SetPetInfomation
 * must run before SetPetVisible, which uses the model made there.
 */
#include "shops/hotel/PetInfoWindowNeo.h"

#include "frame/TimeManager.h"
#include "frame/data/CommonPetData.h"
#include "pet/record/PutInPetInfo.h"
#include "shops/pets/PetInfomationThreeD.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr Vec3 kPetPosition{0, 0.5f, 0};

}  // namespace

REGISTER_COMPONENT(PetInfoWindowNeo);

void PetInfoWindowNeo::Bind(Fields& fields) {
    BIND(m_Window, m_CloseButton, m_PutinButton, m_NameText, m_BreedText, m_BirthdayText, m_DaysText);
}

void PetInfoWindowNeo::SetPetInfomation(const PutInPetInfo& pet) {
    const DateTime met = pet.FirstMeetTime.Date();
    m_NameText->SetText(Text(TID_HISTORY_002, {{"[NAME]", pet.Name}}));
    m_BreedText->SetText(CommonPetData::getInstance().Breed(pet.PetID).PetTypeText());
    m_BirthdayText->SetText(fmt::format("{}/{}/{}", met.Year(), met.Month(), met.Day()));
    // Both the day of meeting and today count, so a pet met today shows 1 and one met yesterday
    // shows 2.
    m_DaysText->SetText(std::to_string((TimeManager::GetInstance().GetToday() - met).Days() + 1));

    // The old model goes first, because the next line overwrites the one reference through which
    // it could be removed.
    ObjectDestroy();
    m_InfomationPet = Object::Create("Pet", Owner())->Add<PetInfomationThreeD>();
    m_InfomationPet->CreatePetInfomationModel(pet.PetID);
    m_InfomationPet->SetPosition(kPetPosition);
    SetPetVisible(false);
}

void PetInfoWindowNeo::SetPetVisible(bool isVisible) {
    m_InfomationPet->SetVisible(isVisible);
}

void PetInfoWindowNeo::ObjectDestroy() {
    m_InfomationPet.Destroy();
}

}  // namespace fluffin
