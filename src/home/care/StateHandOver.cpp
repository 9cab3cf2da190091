/*
 * Turns a drag from the tray into a scripted action of the pet. ExecOffer waits for the icon to be
 * let go over the pet, Drop has it accepted or refused, and ExecUse continues the action each
 * frame until ActionEnd, when UseUp pays for the item.
 */
#include "home/care/StateHandOver.h"

#include "frame/ParticleManager.h"
#include "home/care/UseItemUI.h"
#include "hud/PlayerUI.h"
#include "pet/PetModelManager.h"

namespace fluffin {

void StateHandOver::ShowRoom() {
    const Ref<Sprite> backdrop = Main().m_MainBack;
    backdrop->SetFrame(kBackRoom);
    backdrop->SetVisible(false);
    Pet().SetRoomModelVisible(true, m_Room);
}

void StateHandOver::Exit() {
    StateCare::Exit();
    Main().m_MainBack->SetVisible(true);
}

bool StateHandOver::ExecOffer() {
    if (hasSelection() && Tray().ExecCatchItem() && isPointerOnPet()) {
        Drop();
        return true;
    }
    if (!Tray().CheckCatchItem() && !Main().i_PetNadeCheck()) Rest();
    return false;
}

void StateHandOver::Rest() {
    Pet().Osuwari();
}

void StateHandOver::EndStroke() {
    Main().i_PetTouchStaticOut();
}

void StateHandOver::Drop() {
    EndStroke();
    if (!isAcceptable()) return Refuse();

    Pet().ActionStart();
    // Has to run before Accept, which marks the lesson as shown: StateMeal::StartAction still
    // reads those flags.
    StartAction();
    Pet().DemandPetRequest(ItemType(), false);
    Accept();
    Tray().SetItemVisible(false);
    Hud().MenuModeLimit(true);
    Sequence = Step::eTaking;
}

bool StateHandOver::ExecUse() {
    ContinueAction();
    if (Pet().ActionEnd()) {
        UseUp();
        Hud().MenuModeLimit(false);
        // Comes last because UseUp sets eIdle and the line above lifts the menu limit. StateMeal
        // may set a further step and the limit again in here.
        FinishAction();
    }
    return false;
}

void StateHandOver::ShowHappiness() {
    ParticleManager::GetInstance().Create(ParticleManager::ePaticle::Happiness, Vec2(0), 0);
}

}  // namespace fluffin
