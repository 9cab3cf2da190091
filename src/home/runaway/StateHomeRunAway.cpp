/*
 * Runs the choice between searching for the lost pet and giving it up. Enter sets the empty room
 * and creates the window; Exec then advances m_Step once per frame. Searching shrinks the window,
 * swaps its page, grows it again and, after OK, lets the pet walk in. The other way fades the
 * screen, gives up the pet and changes to the pet shop.
 */
#include "home/runaway/StateHomeRunAway.h"

#include "frame/consts/Pets.h"
#include "frame/player/Purse.h"
#include "home/runaway/RunAwayWindow.h"
#include "hud/PlayerUI.h"
#include "online/analytics/AnalyticsManager.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

bool isAnyBreedAffordable(int coins) {
    for (int breed = 0; breed < Consts::kBreedCount; ++breed) {
        // A price equal to the coins in hand still counts as affordable.
        if (CommonPetData::getInstance().Breed(breed).m_Value <= coins) return true;
    }
    return false;
}

}  // namespace

REGISTER_STATE(eHomeRunAway, StateHomeRunAway);

void StateHomeRunAway::Enter() {
    if (std::exchange(isFirst, false)) PostAnalytics(ePostMessageType::eHOMERUNAWAY_COUNTER);

    Hud().SetHidePosition();
    Hud().SetBottomUIHidePosition();
    Main().m_MainBack->SetVisible(false);
    Main().i_SetThreeDimentionCameraDefaultSetting();
    Pet().SetPetModelVisible(false);
    Pet().SetRoomModelVisible(true);

    // The pet shop lets nobody leave without a pet.
    Create(m_Window, "Main/Component/RunAwayWindow").SetNewPetOffered(isAnyBreedAffordable(Purse::Coins()));
    m_Step = Step::eOpening;
}

void StateHomeRunAway::Exec() {
    switch (m_Step) {
    case Step::eAsking:
        Ask();
        break;
    case Step::eSearching:
        // The page is swapped only once the window has shrunk, so the change is not seen.
        if (!m_Window->WindowContract()) break;
        m_Window->ShowFound(Pet().GetID());
        m_Step = Step::eFound;
        break;
    case Step::eFound:
        // The OK button is not even polled until the window has grown back.
        if (m_Window->WindowAugMent() && m_Window->TouchOkButton()) m_Step = Step::eClosing;
        break;
    case Step::eComingHome:
        Pet().ACT_RunAwayBackHomeAction();
        if (Pet().ActionEnd()) Main().i_ChangeState(eGameState::eMainManu);
        break;
    case Step::eToPetShop:
        // The pet is given up only behind the finished fade; until then this step repeats each
        // frame.
        if (!Fade().IsFinishFade()) break;
        GiveUpPet();
        Fade().StartFadeOut();
        Main().i_ChangeState(eGameState::ePetShopZwei);
        break;
    default:
        // Handles both eOpening and eClosing; only a completed close lets the pet in.
        if (OpenOrClose(*m_Window, m_Step, Step::eAsking, Step::eClosing) == WindowStep::eClosed) LetPetIn();
        break;
    }
}

void StateHomeRunAway::Exit() {
    // On the way to the pet shop the window has not been closed, so this is what removes it.
    m_Window.Destroy();
}

void StateHomeRunAway::Ask() {
    // Search is tested first and wins if both buttons report a touch in one frame.
    if (m_Window->TouchSearchButton()) {
        m_Step = Step::eSearching;
    } else if (m_Window->TouchNewPetButton()) {
        Fade().StartFadeIn();
        m_Step = Step::eToPetShop;
    }
}

void StateHomeRunAway::LetPetIn() {
    PetModelManager& pet = Pet();
    pet.m_IsHomeRunAway = false;
    pet.SetMinimumGrow();
    pet.SetPetModelVisible(true);
    // Starts the action before its first step; eComingHome then repeats the step each frame until
    // it ends.
    pet.ActionStart();
    pet.ACT_RunAwayBackHomeAction();
    m_Step = Step::eComingHome;
}

/// Only its page in the history stays, and nobody is at home until the player has been to the pet shop.
void StateHomeRunAway::GiveUpPet() {
    PetModelManager& pet = Pet();
    // Written before the flags change, while the pet is still the current one.
    pet.WriteHisotoryPage();
    pet.m_IsHomeRunAway = false;
    pet.m_isPetLost = true;
}

}  // namespace fluffin
