/*
 * Shows the help tips over the main backdrop with the pet hidden, and goes home when the tips
 * report their end.
 */
#include "main/states/StateHelpTips.h"

#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/help/HelpTipsManager.h"
#include "hud/PlayerUI.h"
#include "pet/PetModelManager.h"

namespace fluffin {

REGISTER_STATE(eHelpTips, StateHelpTips);

void StateHelpTips::Enter() {
    MainManager& main = MainManager::GetInstance();
    main.Hud().SetNormalPosition();
    m_HelpTipsManager = MainResourceManager::CreateComponent<HelpTipsManager>("Main/Component/HelpTipsManager");
    main.m_MainBack->SetVisible(true);
    main.Pet().SetPetModelVisible(false);
    main.i_SetThreeDimentionCameraDefaultSetting();
    main.Pet().AffectionBreak();
}

void StateHelpTips::Exec() {
    MainManager& main = MainManager::GetInstance();
    // There is no return after the change, so the menu touches are still read in this frame, with
    // eMainManu as the current state.
    if (m_HelpTipsManager->isEnd()) main.i_ChangeState(eGameState::eMainManu);
    main.i_MenuTouchUpdate();
}

void StateHelpTips::Exit() {
    // Each Enter creates a new manager, so the old one has to go here.
    m_HelpTipsManager.Destroy();
    MainManager::GetInstance().Pet().SetDefaultPositon();
}

}  // namespace fluffin
