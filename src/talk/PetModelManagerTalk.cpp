/*
 * Feeds the pet's gauges to its talk cycle and passes what comes back to the balloon, staying
 * quiet when a remark is empty.
 */
#include "pet/PetModelManager.h"

namespace fluffin {

void PetModelManager::SetterLoopText() {
    // The values are matched by position: fullness, health, happiness, cleanliness.
    const PetTalk::Remark remark = m_Talk.Next({fHangryPoint, fHealthPoint, fHappyPoint, fPurityPoint});
    if (!remark.lines.empty()) Say(remark.lines);
}

void PetModelManager::i_SetSoliloquyText() {
    // Only the first line of the monologue is used here.
    const PetTalk::Remark remark = PetTalk::Monologue();
    if (!remark.lines.empty()) i_SetAffectionTextAdvanced(remark.lines.front(), true, false);
}

}  // namespace fluffin
