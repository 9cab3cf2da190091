/*
 * Runs the home screen's sub menu as a step machine: each call of `ExecSubMenu` does the work of
 * the step it is given and moves on by assigning `mySeq`. From the open menu, `TouchSubMenu`
 * branches to the notices, the guide, the command list, renaming or the options. A branch creates
 * its window once, on the way in, polls it from a step of its own and disposes of it on the way
 * out. Steps that the switch doesn't list are ignored.
 */
#include "frame/Controls.h"
#include "frame/consts/ToInt.h"
#include "frame/help/GreatGuideWindow.h"
#include "home/StateMainMenu.h"
#include "home/tutorial/NameInputWindow.h"
#include "hud/MainMenuWindow.h"
#include "hud/PlayerUI.h"
#include "online/notices/InfomationWindow.h"
#include "pet/PetModelManager.h"
#include "pet/ui/CommnadListWindow.h"

namespace fluffin {
namespace {

using enum MainMenuWindow::eSubMenuButtonState;

constexpr auto kCurrentNotices = InfomationWindow::eINFOMATION_TYPE::eAbslutePrintMode;
constexpr float kFramesWellBehindGuide = 9999;

}  // namespace

void StateMainMenu::ExecSubMenu(Step step) {
    switch (step) {
    case Step::eOpenMenu:
        m_MainWindow->SubMenuActionStart();
        mySeq = Step::eMenuOpening;
        break;
    case Step::eMenuOpening:
        // Polled on every call until it reports the end. The buttons are read only from `eMenu`
        // on, so a tap during the opening picks nothing.
        if (m_MainWindow->SubMenuOpenActin()) mySeq = Step::eMenu;
        break;
    case Step::eMenu:
        TouchSubMenu();
        break;
    case Step::eMenuClosing:
        if (m_MainWindow->SubMenuCloseAction()) mySeq = Step::eIdle;
        break;
    case Step::eNotice:
        // While the notice stays open, `ReadNotice` gives back the present step, and the
        // assignment changes nothing.
        mySeq = ReadNotice(Step::eNextNotice, Step::eIdle);
        break;
    case Step::eNextNotice:
        // The close button isn't read again until the next notice is set up, however many calls
        // that takes.
        if (m_InfomationWindow->SetUpNextInfomatin()) mySeq = Step::eNotice;
        break;
    case Step::eOpenGuide:
        GreatGuideWindow::BackButtonEnable();
        Create(m_GreatGuideWindow, "Main/Component/GreatGuideWindow");
        mySeq = Step::eGuide;
        break;
    case Step::eGuide:
        m_GreatGuideWindow->MoveWindow();
        if (m_GreatGuideWindow->TouchBackButton() || m_GreatGuideWindow->TouchButton()) {
            // Unlike the other windows, the guide goes back through `eMenuClosing`, so `eIdle`
            // follows only when `SubMenuCloseAction` reports its end.
            Dismiss(m_GreatGuideWindow, Step::eMenuClosing);
        }
        break;
    case Step::eTricksOpening:
        if (m_CommandListWindow->WindowAugMent()) mySeq = Step::eTricks;
        break;
    case Step::eTricks:
        m_CommandListWindow->ScroolCheck();
        if (m_CommandListWindow->TouchBackButton()) mySeq = Step::eTricksClosing;
        break;
    case Step::eTricksClosing:
        if (m_CommandListWindow->WindowContract()) Dismiss(m_CommandListWindow, Step::eIdle);
        break;
    case Step::eOpenRename:
        // The name window waits until the menu has closed. The early break keeps the step, so the
        // closing is polled again on the next call, and `Create` runs just once.
        if (!m_MainWindow->SubMenuCloseAction()) break;
        Create(m_NameInputWindow, "Main/Component/NameInputWindow").SetPetModelManager(Pet());
        mySeq = Step::eRename;
        break;
    case Step::eRename:
        RunRename();
        break;
    default:
        break;
    }
}

void StateMainMenu::TouchSubMenu() {
    // For the choices that don't wait for the menu's closing action. Renaming and the close button
    // start that action instead and let a later step poll it.
    const auto leaveFor = [this](Step next) {
        m_MainWindow->StaticClose();
        mySeq = next;
    };

    switch (m_MainWindow->TouchSubMenuButtons()) {
    case ToInt(eInfomation):
        // With no notice to show, the step stays `eMenu` and the menu stays open for another
        // choice.
        if (OpenNotices()) leaveFor(Step::eNotice);
        break;
    case ToInt(eGameHint):
        Pet().SetDefaultPositon();
        Pet().i_SetStaticFineCount(kFramesWellBehindGuide);
        Main().i_SetThreeDimentionCameraDefaultSetting();
        leaveFor(Step::eOpenGuide);
        break;
    case ToInt(eCommandList):
        // Created here and not in `eTricksOpening`, because that step runs repeatedly and needs a
        // window that already exists.
        Create(m_CommandListWindow, "Main/Component/CommnadListWindow").Initialize(Pet().GetGestureLevel());
        leaveFor(Step::eTricksOpening);
        break;
    case ToInt(eNameChange):
        PlaySe(kSoundYes);
        // The pet stays hidden through the closing of the menu and the whole renaming; `RunRename`
        // shows it again.
        Pet().SetPetModelVisible(false);
        Pet().SetRoomModelVisible(true);
        m_MainWindow->SubMenuActionStart();
        mySeq = Step::eOpenRename;
        break;
    case ToInt(eOption):
        Main().SetOptionWindowOpenClose(true);
        // The options run under Main's own mode, so the sub menu has nothing left to poll and goes
        // idle.
        Main().m_eGameModeState = eMODE_STATE::eOPTION_MODE;
        leaveFor(Step::eIdle);
        break;
    default:
        // The close button is asked only when no entry was chosen in this call.
        if (!m_MainWindow->TouchSubMenuCloseButton()) break;
        m_MainWindow->SubMenuActionStart();
        mySeq = Step::eMenuClosing;
        break;
    }
}

/// False when there is no notice to show.
bool StateMainMenu::OpenNotices() {
    if (!InfomationWindow::CheckInfomationPrintLimit(kCurrentNotices)) return false;
    PlaySe(kSoundYes);
    InfomationWindow& notices = Create(m_InfomationWindow, "Main/Component/InfomationWindow");
    notices.SetWindowOpen(false);
    notices.SetFieldAlphaVisible(true);
    return true;
}

/// The step that follows: the present one until the notice is closed.
StateMainMenu::Step StateMainMenu::ReadNotice(Step turning, Step done) {
    if (!m_InfomationWindow->TouchCloseButton()) return mySeq;
    // One window serves all the notices: while another one follows, it is kept and refilled in
    // `eNextNotice`. Only after the last is it told to close.
    if (m_InfomationWindow->isNextInfomation(kCurrentNotices)) return turning;
    m_InfomationWindow->SetWindowCloseAndAutoDelete();
    return done;
}

// OK and cancel both end here. The name is read back from the pet and not from the window, so a
// cancelled renaming just shows the old name again.
void StateMainMenu::RunRename() {
    m_NameInputWindow->ExecUpdate();
    if (!m_NameInputWindow->isEnd()) return;
    Hud().SetPetName(Pet().GetPetName());
    Pet().SetPetModelVisible(true);
    Dismiss(m_NameInputWindow, Step::eIdle);
}

}  // namespace fluffin
