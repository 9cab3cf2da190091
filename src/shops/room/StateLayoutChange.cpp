/*
 * Runs the layout screen as a chain of steps, one call of ExecStep a frame, with m_Sequence as the
 * only record of where it stands. ExecStep handles layout, help, prices and leaving, and passes
 * the steps of a draw on to ExecDraw. The prize is settled at the payment, and the machine, the
 * capsule and the flying picture only present it. Windows are swapped while a fade covers the
 * screen, which is why many steps do nothing but wait for a fade to finish.
 */
#include "shops/room/StateLayoutChange.h"

#include "frame/Global.h"
#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "frame/data/CommonPetData.h"
#include "hud/MainMenuWindow.h"
#include "hud/PlayerUI.h"
#include "hud/TutorialLayoutWindow.h"
#include "hud/prizes/MagicaFuniture.h"
#include "pet/PetModelManager.h"
#include "shops/items/ChargeWindow.h"
#include "shops/room/GachaWindowManager.h"
#include "shops/room/GachaponMachine.h"
#include "shops/room/RoomLayoutWindow.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

MainManager& Main() {
    return MainManager::GetInstance();
}

SceneManager& Fade() {
    return SceneManager::GetInstance();
}

template <class T>
Ref<T> Create(std::string_view name) {
    return MainResourceManager::CreateComponent<T>(fmt::format("Main/Component/{}", name));
}

/// The state stands still until the player has closed it.
void ShowMessage(std::string_view text, std::string_view title = "") {
    Main().m_ChargeWindow->SetActive(true);
    Main().m_ChargeWindow->SetInfomationAction(text, title);
    // The mode also keeps Exec from passing the same touch to the status bar. The step is left to
    // the caller, which decides where to go on afterwards.
    Main().m_eGameModeState = eMODE_STATE::eCHARGE_MODE;
}

}  // namespace

REGISTER_STATE(eLayoutChange, StateLayoutChange);

void StateLayoutChange::Enter() {
    CreateLayoutWindow();
    Main().m_MainBack->SetVisible(false);
    // A visit ends with the step at eLeaving, so entering sets it back to the start.
    m_Sequence = Step::eArriving;

    Main().Pet().SetPetModelVisible(false);
    Main().i_SetThreeDimentionCameraDefaultSetting();
    Main().Pet().AffectionBreak();

    Main().Hud().SetNormalPosition();
    Main().Hud().SetBottomUIHidePosition();
    Main().Hud().ThreeParamOnlyMode();
    Fade().StartFadeOut();
}

void StateLayoutChange::Exec() {
    const Step before = m_Sequence;
    ExecStep();

    // A touch that one of the screen's own buttons has answered is not for the status bar.
    const bool hasActed = m_Sequence != before && (before == Step::eLayout || before == Step::ePrices);
    // Read after the step, because the step itself may have changed the game state or opened a
    // message.
    const bool isInCharge =
        Main().m_eGameState == eGameState::eLayoutChange && Main().m_eGameModeState == eMODE_STATE::eMAINGAME_MODE;
    if (isInCharge && !hasActed) Main().i_MenuTouchUpdate();
}

void StateLayoutChange::Exit() {
    m_LayoutWindow.Destroy();
    Main().Pet().SetDefaultPositon();
}

void StateLayoutChange::ExecStep() {
    switch (m_Sequence) {
    case Step::eArriving:
        if (!Fade().IsFinishFade()) break;
        Fade().ClearFade();
        // Despite its name, a true result skips the help. WaitOnHelp sets the flag on closing, so
        // the help opens by itself until it has been closed once.
        m_Sequence =
            Global::GetInstance().IsFirstTimeTutorial(Global::LAYOUT_TUTORIAL) ? Step::eLayout : Step::eOpenHelp;
        break;
    case Step::eLayout:
        WaitOnLayout();
        break;
    case Step::eLockedMessage:
        // Runs once the message is gone and only leads back to the layout.
        m_Sequence = Step::eLayout;
        break;
    case Step::eOpenPrices:
        m_GachaWindow = Create<GachaWindowManager>("GachaWindowManager");
        m_GachaWindow->ActionWindowOpen();
        m_Sequence = Step::ePrices;
        break;
    case Step::ePrices:
        WaitOnPrices();
        break;
    case Step::eClosePrices:
        m_GachaWindow->ActionWindowCloseAndDestroy();
        m_Sequence = Step::eLayout;
        break;
    case Step::eOpenHelp:
        m_TutorialLayoutWindow = Create<TutorialLayoutWindow>("TutorialLayoutWindow");
        m_Sequence = Step::eHelp;
        break;
    case Step::eHelp:
        WaitOnHelp();
        break;
    case Step::eLeaving:
        if (!Fade().IsFinishFade()) break;
        // The screen is covered by now, so the next state can take over unseen while the fade
        // opens again.
        Fade().StartFadeOut();
        Main().i_ChangeState(eGameState::eMainManu);
        break;
    default:
        // Takes the steps from ePaid to eUncoverLayout.
        ExecDraw();
        break;
    }
}

void StateLayoutChange::CreateLayoutWindow() {
    // The window reads wins and owned pieces only when it is created, so it is replaced after a
    // draw to show the new piece.
    m_LayoutWindow.Destroy();
    m_LayoutWindow = Create<RoomLayoutWindow>("RoomLayoutWindow");
}

void StateLayoutChange::WaitOnLayout() {
    // Scrolling comes first, so that the touches below know whether this frame belongs to a drag.
    m_LayoutWindow->ScroolCheck();
    m_LayoutWindow->ExecUpdate();
    if (m_LayoutWindow->TouchCloseButton()) {
        Fade().StartFadeIn();
        m_Sequence = Step::eLeaving;
    } else if (m_LayoutWindow->TouchGachaButton()) {
        m_Sequence = Step::eOpenPrices;
    } else if (m_LayoutWindow->TouchHelpButton()) {
        // Called before the window exists, since eOpenHelp creates it in the next frame. Help that
        // opens by itself on arrival does not get this call.
        TutorialLayoutWindow::BackButtonEnable();
        m_Sequence = Step::eOpenHelp;
    } else if (m_LayoutWindow->isWindowPrintWidh()) {
        ShowMessage(Text(TID_MAIN_MENU_067), Text(TID_MAIN_MENU_037));
        m_Sequence = Step::eLockedMessage;
    }
}

void StateLayoutChange::WaitOnHelp() {
    m_TutorialLayoutWindow->MoveWindow();
    if (!m_TutorialLayoutWindow->TouchButton() && !m_TutorialLayoutWindow->TouchBackButton()) return;
    Global::GetInstance().SetFirstTimeTutotial(Global::LAYOUT_TUTORIAL);
    m_TutorialLayoutWindow.Destroy();
    m_Sequence = Step::eLayout;
}

void StateLayoutChange::WaitOnPrices() {
    if (m_GachaWindow->TouchCloseButton()) {
        m_Sequence = Step::eClosePrices;
    } else if (m_GachaWindow->TouchCoinButton()) {
        DrawForCoins();
    } else if (m_GachaWindow->TouchLeadButton()) {
        DrawForLeads();
    }
}

void StateLayoutChange::DrawForCoins() {
    Global& player = Global::GetInstance();
    const int price = CommonPetData::getInstance().m_GachaData.m_PlayCoinRates;
    // The step stays at ePrices, so the price window carries on after the message.
    if (player.Coin < price) return ShowMessage(Text(TID_PETSHOPS_004));
    // The draw is recorded as part of the payment, and PresentPrize later reads its result from
    // m_LOtteryFunitureHistory.
    player.Pay({.coins = -price, .record = [](Global& paid) { paid.FunitureLottery(); }});
    Main().Hud().SetCalcCoinUpdater(player.Coin);
    m_Sequence = Step::ePaid;
}

void StateLayoutChange::DrawForLeads() {
    Global& player = Global::GetInstance();
    const int price = CommonPetData::getInstance().m_GachaData.m_PlayLeadRates;
    // Too few leads open the purchase instead, and again the step stays at ePrices.
    if (player.TotalLife() < price) return Main().LeadBuyMode();
    player.Pay({.leads = -price, .record = [](Global& paid) { paid.FunitureLottery(); }});
    m_Sequence = Step::ePaid;
}

/// From the payment to the return of the layout window.
void StateLayoutChange::ExecDraw() {
    // Taken before the step runs, so it tells of a fade that an earlier step started and not of
    // one started below.
    const bool isFadeDone = Fade().IsFinishFade();
    switch (m_Sequence) {
    case Step::ePaid:
        // A previous draw ends in eUncoverLayout, which leaves its finished fade in place, so that
        // is cleared before a new one starts.
        Fade().ClearFade();
        Fade().StartFadeIn();
        Main().Pet().ToyVisibleChange(false);
        m_Sequence = Step::eCoverLayout;
        break;
    case Step::eCoverLayout:
        if (isFadeDone) ShowMachine();
        break;
    case Step::eUncoverMachine:
        if (!isFadeDone) break;
        Fade().ClearFade();
        m_Sequence = Step::eLever;
        break;
    case Step::eLever:
        if (!m_GachaponMachine->LeverGimicExecUpdate()) break;
        // Called once, between the two parts that run every frame, as the machine requires.
        m_GachaponMachine->ProductActionInitialize();
        m_Sequence = Step::eDrop;
        break;
    case Step::eDrop:
        if (!m_GachaponMachine->ExecProductAction()) break;
        Fade().StartFadeIn();
        m_Sequence = Step::eCoverMachine;
        break;
    case Step::eCoverMachine:
        if (isFadeDone) ShowRoom();
        break;
    case Step::eUncoverRoom:
        if (isFadeDone) BringCapsule();
        break;
    case Step::eOpenCapsule:
        // Has to run every frame until the pet reports that its action has ended.
        Main().Pet().ACT_CAPCEL_ACTION();
        if (Main().Pet().ActionEnd()) PresentPrize();
        break;
    case Step::eShowPrize:
        m_MagicFuniture->ExecAction();
        if (!m_MagicFuniture->isEndAction()) break;
        m_MainWindow->SetFunitureMessage();
        m_Sequence = Step::ePrizeMessage;
        break;
    case Step::ePrizeMessage:
        if (!m_MainWindow->TouchCheckWindowButton()) break;
        // The picture flies to where the layout button is on screen, so the main window must still
        // exist here.
        m_MagicFuniture->SetFinalAction(m_MainWindow->GetLayoutButtonPosition());
        m_Sequence = Step::ePrizeFlight;
        break;
    case Step::ePrizeFlight:
        // The picture flies on, and destroys itself, while a window holds this state still.
        if (m_MagicFuniture && !m_MagicFuniture->isSpecialEndCheck()) break;
        Fade().StartFadeIn();
        m_Sequence = Step::eCoverRoom;
        break;
    case Step::eCoverRoom:
        if (isFadeDone) ReturnToLayout();
        break;
    case Step::eUncoverLayout:
        if (isFadeDone) m_Sequence = Step::ePrices;
        break;
    default:
        break;
    }
}

void StateLayoutChange::ShowMachine() {
    // Both windows are only hidden. The price window comes back after the draw, while the layout
    // window is replaced by a new one.
    m_LayoutWindow->SetActive(false);
    m_GachaWindow->SetActive(false);
    m_GachaponMachine = Create<GachaponMachine>("GachaponMachine");
    Fade().StartFadeOut();
    m_Sequence = Step::eUncoverMachine;
}

void StateLayoutChange::ShowRoom() {
    PetModelManager& pet = Main().Pet();
    m_MainWindow = Create<MainMenuWindow>("MainMenuWindow");
    m_MainWindow->SampoButtonFlashInit();
    m_MainWindow->GaugeInitialize(pet);

    pet.SetPetModelVisible(true);
    Main().m_MainBack->SetFrame(kBackRoom);
    Main().m_MainBack->SetVisible(false);
    pet.ACT_RANDOM_MOVE_INIT();
    pet.SetDefaultPositon();
    pet.AffectionBreak();
    Main().i_SetThreeDimentionCameraDefaultSetting();

    // Hidden but not yet destroyed, because BringCapsule still needs the colour of its capsule.
    m_GachaponMachine->SetActive(false);
    Fade().StartFadeOut();
    m_Sequence = Step::eUncoverRoom;
}

void StateLayoutChange::BringCapsule() {
    Fade().ClearFade();
    // Gives the pet a capsule of the same colour as the one that dropped, and so must come before
    // the machine is destroyed.
    Main().Pet().ACT_CAPSEL_INITIALIZE(m_GachaponMachine->GetBallIndex());
    Main().Pet().ActionStart();
    m_GachaponMachine.Destroy();
    m_Sequence = Step::eOpenCapsule;
}

void StateLayoutChange::PresentPrize() {
    m_MagicFuniture = Create<MagicaFuniture>("MagicaFuniture");
    m_MagicFuniture->SetInitilize(Global::GetInstance().m_LOtteryFunitureHistory);
    PlaySe("BIG_GET");
    Main().Pet().ACT_CAPSEL_END();
    m_MainWindow->SetLayoutButtonOnlyPopAction();
    m_Sequence = Step::eShowPrize;
}

void StateLayoutChange::ReturnToLayout() {
    // Undoes the hiding of the toys at ePaid. The whole method runs while the screen is covered.
    Main().Pet().ToyVisibleChange(true);
    m_MagicFuniture.Destroy();
    m_MainWindow.Destroy();
    Main().Pet().SetPetModelVisible(false);

    // The draw ends in ePrices, which needs this window active, so the player can draw again at
    // once.
    m_GachaWindow->SetActive(true);
    CreateLayoutWindow();
    Fade().StartFadeOut();
    m_Sequence = Step::eUncoverLayout;
}

}  // namespace fluffin
