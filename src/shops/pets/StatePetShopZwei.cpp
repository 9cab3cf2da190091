/*
 * Runs a visit as a chain of steps that Exec advances frame by frame: a fade ends, the PetShopZwei
 * component is driven until isEnd, and the coin display settles. Leave then parts the ways:
 * without a new pet the state changes at once, while with one a fade comes before the walk-in. The
 * component made in Enter has to last until eShopping is over.
 */
#include "shops/pets/StatePetShopZwei.h"

#include "frame/Controls.h"
#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "frame/player/Purse.h"
#include "hud/MainMenuWindow.h"
#include "hud/PlayerUI.h"
#include "pet/PetModelManager.h"
#include "pet/model/SubPetManager.h"
#include "shops/pets/PetShopZwei.h"

namespace fluffin {
namespace {

constexpr float kLeavingPauseTicks = 30;

MainManager& Main() {
    return MainManager::GetInstance();
}

SceneManager& Fade() {
    return SceneManager::GetInstance();
}

}  // namespace

REGISTER_STATE(ePetShopZwei, StatePetShopZwei);

void StatePetShopZwei::Enter() {
    Main().Hud().SetNormalPosition();
    Main().Hud().SetBottomUIHidePosition();

    PetModelManager& pet = Main().Pet();
    m_PetShopZwei = MainResourceManager::CreateComponent<PetShopZwei>("Main/Component/PetShopZwei");
    m_PetShopZwei->SetUpPetModelManager(pet);
    Main().m_MainBack->SetVisible(false);
    m_Sequence = Step::eFadingIn;

    Main().i_SetThreeDimentionCameraDefaultSetting();
    // Exit turns the toy back on but not the model, which StartWalkIn shows when a new pet is to
    // walk in.
    pet.SetPetModelVisible(false);
    pet.ToyVisibleChange(false);
    pet.AffectionBreak();
}

void StatePetShopZwei::Exec() {
    switch (m_Sequence) {
    case Step::eFadingIn:
        if (!Fade().IsFinishFade()) break;
        Fade().ClearFade();
        m_Sequence = Step::eShopping;
        break;
    case Step::eShopping:
        Shop();
        break;
    case Step::eCountingCoins:
        // The && keeps the pause from counting until the coin update has ended; 30 ticks after
        // that the visit closes.
        if (Main().Hud().CheckEndCalcCoinUpdate() && CountTicks(m_ProductCount, kLeavingPauseTicks)) Leave();
        break;
    case Step::eFadingOut:
        if (Fade().IsFinishFade()) StartWalkIn();
        break;
    case Step::eWalkIn:
        Main().Pet().ACT_BuyTheAction();
        if (Main().Pet().ActionEnd()) Main().i_ChangeState(eGameState::eMainManu);
        break;
    }
    Main().i_MenuTouchUpdate();
}

// StartWalkIn also calls this midway, before it creates its own m_MainMenuWindow; called any
// later, it would destroy that new window.
void StatePetShopZwei::Exit() {
    m_PetShopZwei.Destroy();
    m_MainMenuWindow.Destroy();
    Main().Pet().SetDefaultPositon();
    Main().Pet().ToyVisibleChange(true);
}

void StatePetShopZwei::Shop() {
    Main().Hud().SetPetName(Main().Pet().GetPetName());
    m_PetShopZwei->ExecUpdate();
    if (!m_PetShopZwei->isEnd()) return;
    Main().Hud().SetCalcCoinUpdater(Purse::Coins());
    m_ProductCount = 0;
    m_Sequence = Step::eCountingCoins;
}

void StatePetShopZwei::Leave() {
    if (!m_PetShopZwei->isGetNewPet()) return Main().i_ChangeState(eGameState::eMainManu);
    // This fade has to finish before Exec calls StartWalkIn, which swaps the shop for the pet and
    // starts the opposite fade.
    Fade().StartFadeIn();
    m_Sequence = Step::eFadingOut;
}

void StatePetShopZwei::StartWalkIn() {
    PetModelManager& pet = Main().Pet();
    pet.m_SubPetManager->AllVisible(true);
    Exit();
    pet.DesToy();

    // The first frame of coming home puts the pet at the door, from where the greeting sets off.
    pet.ActionStart();
    pet.ACT_BackHomeAction();
    // Started anew, because the next action to run is ACT_BuyTheAction in eWalkIn, not the one
    // begun above.
    pet.ActionStart();

    Fade().StartFadeOut();
    pet.SetPetModelVisible(true);
    Main().Hud().SetHidePosition();
    Main().Hud().SetPopAction();

    m_MainMenuWindow = MainResourceManager::CreateComponent<MainMenuWindow>("Main/Component/MainMenuWindow");
    m_MainMenuWindow->SetHidePosition();
    m_MainMenuWindow->SetPopAction();
    m_MainMenuWindow->GaugeInitialize(pet);
    m_Sequence = Step::eWalkIn;
}

}  // namespace fluffin
