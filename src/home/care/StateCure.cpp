/*
 * Fills in the hand-over screen for drugs, with the health gauge and a blue dish that is shown for
 * the length of the action. The action opens with ACT_FoodEat and goes on with ACT_DragEat until
 * StateHandOver sees it end.
 */
#include "home/care/StateCure.h"

#include "frame/consts/Items.h"
#include "frame/consts/Pets.h"
#include "frame/player/Lessons.h"
#include "pet/PetModelManager.h"

namespace fluffin {

REGISTER_STATE(eCure, StateCure);

StateCure::StateCure()
    : StateHandOver({Consts::eItemTypes::eDRUG, Lessons::DRUG_TUTORIAL, "DRUG_", "アイテム購入(Drug)"},
                    eROOM_TYPE::eROOM_PHARMACY) {}

// FinishAction does not run if the screen is left before the action ends, so the dish and the pose
// are reset here too.
void StateCure::Exit() {
    StateHandOver::Exit();
    Pet().SetBlueDishVisible(false);
    Pet().SetDefaultPositon();
}

float StateCure::Gauge() const {
    return Pet().GetNowHealthPoint();
}

void StateCure::ApplyEffect() {
    Pet().SetDrugItemEffect(CommonPetData::getInstance().m_ItemDrugData.At(m_UseItemCode));
}

void StateCure::StartAction() {
    Pet().SetBlueDishVisible(true);
    Pet().ACT_FoodEat();
    Pet().PlayVoiceAction(Consts::eVOICE_TIMING::eDRINKING);
}

void StateCure::ContinueAction() {
    Pet().ACT_DragEat();
}

void StateCure::FinishAction() {
    Pet().SetBlueDishVisible(false);
    ShowHappiness();
    Pet().SetDefaultPositon();
}

}  // namespace fluffin
