/*
 * Plays the show that follows a pet's growth, and the capsule machine that can interrupt it.
 * RunGrowth drives the show through ACT_PRODUCT until it reports its end or asks for the machine.
 * ExecCapsulePrize then takes over, from the covered screen to the prize flying to its button, and
 * goes back to eGrowth after furniture or on to the pet shop after a ticket. EndGrowth closes the
 * show, with a detour through the layout help as long as that has not been marked as seen.
 */
#include "frame/Controls.h"
#include "frame/Global.h"
#include "home/StateMainMenu.h"
#include "hud/MainMenuWindow.h"
#include "hud/PlayerUI.h"
#include "hud/TutorialLayoutWindow.h"
#include "hud/prizes/MagicPetFreeTicket.h"
#include "hud/prizes/MagicaFuniture.h"
#include "online/analytics/AnalyticsManager.h"
#include "pet/PetModelManager.h"
#include "pet/model/SubPetManager.h"
#include "shops/room/GachaponMachine.h"
#include "texts/TextKey.h"

namespace fluffin {

void StateMainMenu::ExecGrowth(Step step) {
    switch (step) {
    case Step::eStartGrowth: {
        // The toys stay hidden until EndGrowth brings them back.
        Pet().ToyVisibleChange(false);
        Pet().SetDefaultPositon();
        const eGameState from = Main().m_ePrevGameState;
        const bool waitsForFade = from == eGameState::eReborn || from == eGameState::eTutorial;
        // EndFade is asked just for the two states that waitsForFade names; after any other the
        // show starts on the first call.
        if (!waitsForFade || EndFade()) mySeq = Step::eGrowth;
        break;
    }
    case Step::eGrowth:
        RunGrowth();
        break;
    case Step::eShowOff:
        Pet().m_Affection->StaticAffectionWindowInFrame();
        Pet().ACT_ACTION_THANKS();
        // A release of the finger skips the rest, even while the pet is still talking or moving.
        if ((!isPetTalking() && Pet().ActionEnd()) || Input::isReleased()) mySeq = Step::eEndGrowth;
        break;
    case Step::eEndGrowth:
        EndGrowth();
        break;
    case Step::eOpenLayoutHelp:
        if (m_MainWindow->isNowActiveWindow()) break;
        Create(m_TutorialLayoutWindow, "Main/Component/TutorialLayoutWindow");
        m_TutorialLayoutWindow->SetEnterButtonTextChange(Text(TID_TUTORIAL_037));
        mySeq = Step::eLayoutHelp;
        break;
    case Step::eLayoutHelp:
        m_TutorialLayoutWindow->MoveWindow();
        if (!m_TutorialLayoutWindow->TouchButton() && !m_TutorialLayoutWindow->TouchBackButton()) break;
        // Marked before going back to eEndGrowth, or EndGrowth would open the help again without
        // end.
        Player().SetFirstTimeTutotial(Global::LAYOUT_TUTORIAL);
        Dismiss(m_TutorialLayoutWindow, Step::eEndGrowth);
        break;
    default:
        break;
    }
}

// The order of the checks decides the next step, since a later one overwrites mySeq. A finished
// show sets eEndGrowth, a message to tell turns that into eShowOff, and a due machine wins over
// both.
void StateMainMenu::RunGrowth() {
    Pet().m_Affection->StaticAffectionWindowInFrame();
    if (m_MainWindow->ACT_PRODUCT()) {
        mySeq = Step::eEndGrowth;
        if (m_MainWindow->isGrowMessage()) {
            Pet().SetGaugeUpEventText(m_MainWindow->GetGlowLevel());
            Pet().ActionStart();
            mySeq = Step::eShowOff;
        }
    }
    if (m_MainWindow->isGachaMachineCheck()) {
        Fade().StartFadeIn();
        mySeq = Step::eToMachine;
    }
    if (m_MainWindow->isDanceCheck()) Dance();
}

void StateMainMenu::Dance() {
    // The exchange returns the old value and leaves true behind, so the lead is paid on the first
    // call alone, while ACT_DANCE below runs on each.
    if (!std::exchange(isFirstDanceCheck, true)) {
        PayLeads(1);
        Pet().Respone();
        Pet().SetDefaultPositon();
        PostAnalytics(ePostMessageType::eFREE_LEAD, "成長分");
    }
    Pet().ACT_DANCE();
}

void StateMainMenu::EndGrowth() {
    // The flag is true once the tutorial has been marked as had, whatever its name suggests.
    if (!Player().IsFirstTimeTutorial(Global::LAYOUT_TUTORIAL)) {
        mySeq = Step::eOpenLayoutHelp;
        return;
    }
    m_MainWindow->SetPopAction();
    Pet().m_SubPetManager->ExecUnLock();
    Pet().ToyVisibleChange(true);
    Pet().SetDefaultPositon();
    // A pet that grew overnight has still to be greeted with the morning's events, or the day would go unrecorded.
    mySeq = Main().m_ePrevGameState == eGameState::eGotoBed ? Step::eGreet : Step::eIdle;
}

/// The show stands still meanwhile, and is moved on by one step at three points.
void StateMainMenu::ExecCapsulePrize(Step step) {
    switch (step) {
    case Step::eToMachine:
        if (!Fade().IsFinishFade()) break;
        // Created while the screen is covered, so the machine is already in place when the room
        // would come back into view.
        Create(m_GachaponMachine, "Main/Component/GachaponMachine");
        m_MainWindow->ACT_PRODUCT();
        Fade().StartFadeOut();
        mySeq = Step::eMachineAppearing;
        break;
    case Step::eMachineAppearing:
        if (EndFade()) mySeq = Step::eLever;
        break;
    case Step::eLever:
        if (!m_GachaponMachine->LeverGimicExecUpdate()) break;
        // Runs once, as the step changes with it; ExecProductAction is then polled in the next
        // step.
        m_GachaponMachine->ProductActionInitialize();
        mySeq = Step::eCapsuleDrop;
        break;
    case Step::eCapsuleDrop:
        if (!m_GachaponMachine->ExecProductAction()) break;
        Fade().StartFadeIn();
        mySeq = Step::eLeaveMachine;
        break;
    case Step::eLeaveMachine:
        if (!Fade().IsFinishFade()) break;
        // Just hidden for now, because the ball's index is still read from the machine once the
        // room is back. Dismiss removes it after that.
        m_GachaponMachine->SetActive(false);
        Fade().StartFadeOut();
        mySeq = Step::eRoomAppearing;
        break;
    case Step::eRoomAppearing:
        if (!EndFade()) break;
        Pet().ACT_CAPSEL_INITIALIZE(m_GachaponMachine->GetBallIndex());
        Pet().ActionStart();
        Dismiss(m_GachaponMachine, Step::eOpenCapsule);
        break;
    case Step::eOpenCapsule:
        Pet().ACT_CAPCEL_ACTION();
        if (Pet().ActionEnd()) RevealPrize();
        break;
    case Step::eFurnitureAppearing:
        if (ShowPrize(*m_MagicFuniture)) mySeq = Step::eFurniture;
        break;
    case Step::eTicketAppearing:
        if (ShowPrize(*m_MagicFreeTicket)) mySeq = Step::eTicket;
        break;
    case Step::eFurniture:
        if (!TakePrize(*m_MagicFuniture, m_MainWindow->GetLayoutButtonPosition())) break;
        // The show goes on where it stood, and ACT_PRODUCT is called every frame again.
        mySeq = Step::eGrowth;
        break;
    case Step::eTicket:
        if (!TakePrize(*m_MagicFreeTicket, Hud().GetPetShopButtonPosition())) break;
        // A ticket does not return to eGrowth, so the message window is put away here before the
        // shop opens.
        m_MainWindow->SetCheckWindowVisible(false);
        GoToPetShop();
        break;
    default:
        break;
    }
}

void StateMainMenu::RevealPrize() {
    PlaySe("BIG_GET");
    Pet().ACT_CAPSEL_END();

    const Global& player = Player();
    const bool hasHadBothTickets =
        player.IsFirstTimeTutorial(Global::FREE_PET_TICKET_1) && player.IsFirstTimeTutorial(Global::FREE_PET_TICKET_2);
    // A ticket needs one in hand and at least one of the two flags unset. With 1 ticket and only
    // the first flag set it appears; with both set the capsule holds furniture.
    if (player.m_PetFreeTicket >= 1 && !hasHadBothTickets) {
        Create(m_MagicFreeTicket, "Main/Component/MagicalPetFreeTicket").SetInitilize(MagicPetFreeTicket::kTicketFrame);
        mySeq = Step::eTicketAppearing;
    } else {
        Create(m_MagicFuniture, "Main/Component/MagicaFuniture").SetInitilize(player.m_LOtteryFunitureHistory);
        m_MainWindow->SetLayoutButtonOnlyPopAction();
        mySeq = Step::eFurnitureAppearing;
    }
}

/// One frame of the prize's entrance; true when it is over and the message is up.
bool StateMainMenu::ShowPrize(FlyingPrize& prize) {
    prize.ExecAction();
    if (!prize.isEndAction()) return false;
    // Called once per prize, since the caller leaves its step when this returns true.
    m_MainWindow->ACT_PRODUCT();
    return true;
}

/// True when the player has confirmed the message and the prize is on its way to its button.
bool StateMainMenu::TakePrize(FlyingPrize& prize, Vec2 button) {
    // Nothing is paid or moved before the confirmation. The caller changes step on true, so the
    // lead below is paid once for a prize, be it furniture or a ticket.
    if (!m_MainWindow->TouchCheckWindowButton()) return false;
    prize.SetFinalAction(button);
    m_MainWindow->ACT_PRODUCT();
    PayLeads(1);
    return true;
}

}  // namespace fluffin
