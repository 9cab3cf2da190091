#include <optional>

#include "frame/Controls.h"
#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/consts/Pets.h"
#include "frame/player/Purse.h"
#include "home/StateGotoBed.h"
#include "hud/PlayerUI.h"
#include "hud/prizes/MagicStarBox.h"
#include "online/analytics/AnalyticsManager.h"
#include "pet/PetModelManager.h"
#include "pet/gesture/GestureEngine.h"

namespace fluffin {
namespace {

constexpr float kTicksBeforeStroke = 10;
/// A recogniser may give its verdict this long after the release.
constexpr float kGestureTicks = 30;

/// The level of the trick that a gesture asks for. Two gestures mean another trick when made with two fingers.
std::optional<int> TrickOf(eJUDGE first, eJUDGE second) {
    const bool isTwoFingers = second == first;
    switch (first) {
    case eJUDGE::eSLIDE_DOWN:
        return 0;
    case eJUDGE::eSLIDE_UP:
        return isTwoFingers ? 8 : 1;
    case eJUDGE::eSLIDE_RIGHT:
        return 2;
    case eJUDGE::eSLIDE_LEFT_RIGHT:
        return 3;
    case eJUDGE::eSLIDE_CIRCLE:
        return 4;
    case eJUDGE::eSLIDE_DOWBLE_CIRCLE:
        return 5;
    case eJUDGE::eSLIDE_REVERSE_HURF_CIRCLE:
        return 6;
    case eJUDGE::eSLIDE_V_SLIDE:
        return isTwoFingers ? 10 : 8;
    case eJUDGE::eSLIDE_UP_DOWN:
        return 9;
    default:
        return std::nullopt;
    }
}

}  // namespace

bool MainManager::i_PetNadeCheck() {
    m_touchCount = MoveTowards(m_touchCount, Input::isHeld() ? kTicksBeforeStroke : 0, Ticks());

    if (Input::isHeld()) {
        if (!Pet().ACT_STROKETIMING_CHECK() || m_touchCount < kTicksBeforeStroke) return false;
        if (Pet().TouchPetStroke()) {
            StrokePet();
            return true;
        }
    }

    if (Pet().isStrokeVoiceEnd) Pet().PlayVoiceAction(Consts::eVOICE_TIMING::eSTROKE_END);
    Pet().NotTouchStroke();
    return false;
}

void MainManager::StrokePet() {
    // Only at home does stroking earn a lead and draw the camera near.
    const bool isAtHome = m_eGameState == eGameState::eMainManu;
    const bool hasEarnedLead = Pet().ExecPetStroke(isAtHome, isAtHome);
    if (!hasEarnedLead) return;

    // The lead booked by the stroke is paid with it, before its star flies.
    Purse::Pay({.leads = 1});
    const auto lead = MainResourceManager::CreateComponent<MagicStarBox>("Main/Component/MagicStarBox");
    lead->SetTargetPositionAndActionStart(Hud().m_DummySprite, 1);
    PostAnalytics(ePostMessageType::eFREE_LEAD, "撫でた分");
}

void MainManager::i_PetTouchStaticOut() {
    Pet().NotTouchStroke();
}

void MainManager::i_PetActionGesture() {
    if (m_gesturecount > 0) m_gesturecount -= Ticks();
    if (m_gesturecount <= 0) {
        if (!Input::isReleased()) return;
        m_gesturecount = kGestureTicks;
    }

    const eJUDGE verdict = m_TouchGestureManager->m_judgement;
    if (verdict == eJUDGE::eNONE) return;
    if (const std::optional<int> trick = TrickOf(verdict, m_TouchGestureManagerTwis->m_judgement)) {
        Pet().ACT_PETACTIONS(*trick);
    }
    m_TouchGestureManager->ResetJudge();
    m_TouchGestureManagerTwis->ResetJudge();
}

void MainManager::i_PetHouseMaking() {
    StateAs<StateGotoBed>(eGameState::eGotoBed).i_PetHouseMake();
}

void MainManager::i_PetHouseBreaking() {
    StateAs<StateGotoBed>(eGameState::eGotoBed).i_PetHouseBreak();
}

}  // namespace fluffin
