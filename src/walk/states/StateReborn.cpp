/*
 * Deals with a piece that can no longer move. The screen dims and a window asks whether to go on.
 * Paying a lead sends its icon flying, then the piece blinks and eMove takes over; StateMove has
 * already put the piece back on the start. Without a lead, a second panel replaces the question
 * and leads either back to it or home.
 */
#include "walk/states/StateReborn.h"

#include "frame/Controls.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "walk/windows/BlindRoadWindow.h"
#include "walk/windows/MazeMenu.h"

namespace fluffin {
namespace {

constexpr float kDimSpeed = 0.05f;
constexpr float kClearSpeed = 0.1f;
constexpr float kBlinkPeriod = 40;
// Gives three blinks of 40 ticks each.
constexpr float kBlinkTicks = 120;

}  // namespace

REGISTER_STATE(eReborn, StateReborn);

void StateReborn::Enter() {
    m_BlindWindow = MainResourceManager::CreateComponent<BlindRoadWindow>("Main/Component/BlindRoadWindow");
    m_BlindWindow->SetGiftBoxs(Piece().m_Haul);
    m_BlinkTicks = 0;
    m_Step = Step::eDimming;
}

void StateReborn::Exec() {
    switch (m_Step) {
    case Step::eDimming:
        if (Main().i_ScreenAlphaFadeIn(kDimSpeed)) m_Step = Step::eOpening;
        break;
    case Step::eOpening:
        // The window opens under the finger that dragged the piece, and lifting that is no answer.
        if (m_BlindWindow->WindowAugMent() && !Input::isHeld()) m_Step = Step::eAsking;
        break;
    case Step::eAsking:
        Ask();
        break;
    case Step::eLeadFlying:
        if (!Main().m_MazeMenu->EndLeadIconFlyProduction()) break;
        m_BlindWindow->SetWindowContract();
        m_Step = Step::eBlinking;
        break;
    // No blink tick is counted until the dimming has lifted.
    case Step::eBlinking:
        if (Main().i_ScreenAlphaFadeOut(kClearSpeed)) Blink();
        break;
    case Step::eMakingWayForPanel:
        if (m_BlindWindow->WindowContract()) m_Step = Step::eOpeningPanel;
        break;
    case Step::eOpeningPanel:
        if (m_BlindWindow->EmptyWindowAugMent()) m_Step = Step::eNoLeads;
        break;
    case Step::eNoLeads:
        if (m_BlindWindow->TouchCloseButton()) m_Step = Step::eClosingPanel;
        if (m_BlindWindow->TouchBackHomeButton()) GiveUp();
        break;
    case Step::eClosingPanel:
        // Returns to eOpening rather than eDimming, because the screen is still dark.
        if (m_BlindWindow->EmptyWindowContract()) m_Step = Step::eOpening;
        break;
    case Step::eGivingUp:
        if (!SceneManager::GetInstance().IsFinishFade()) break;
        // Waits for the fade begun by GiveUp, so the change of display happens behind the cover.
        RestoreHomeHud();
        m_Step = Step::eGoingHome;
        break;
    case Step::eGoingHome:
        i_ReturnDogHome();
        break;
    }
}

void StateReborn::Ask() {
    if (m_BlindWindow->TouchGiveupButton()) GiveUp();
    if (!m_BlindWindow->TouchOneMoreButton()) return;
    // A refusal costs nothing and only brings up the panel.
    if (!SpendLead()) {
        m_Step = Step::eMakingWayForPanel;
        return;
    }
    PostAnalytics(ePostMessageType::eSAMPO_CONTINUECOUNT);
    Main().m_MazeMenu->SetLeadIconFlyInit(m_BlindWindow->OneMoreButtonPosition());
    m_Step = Step::eLeadFlying;
}

// Reached from the question and from the panel. No failure is posted here, since StateMove counted
// it at the dead end.
void StateReborn::GiveUp() {
    m_BlindWindow->SetWindowContract();
    CoverScreen();
    m_Step = Step::eGivingUp;
}

void StateReborn::Blink() {
    const bool isOver = CountTicks(m_BlinkTicks, kBlinkTicks);
    // Shown for the first half of each period: at tick 30 the piece is hidden, at tick 45 (5 into
    // the second period) it is visible. The isOver test makes sure it ends visible.
    Piece().SetPleyerVisible(isOver || Repeat(m_BlinkTicks, kBlinkPeriod) < kBlinkPeriod / 2);
    if (isOver) Main().i_ChangeState(eGameState::eMove);
}

}  // namespace fluffin
