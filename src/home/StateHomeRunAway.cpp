/*
 * Asks what to do about a runaway pet and carries out the answer. The answer is only noted while
 * the window is open; `TakePetBack` or `GivePetUp` acts once the window has contracted. Taking the
 * pet back adds a homecoming action before the home screen, while giving it up goes straight to
 * the shop.
 */
#include "home/StateHomeRunAway.h"

#include <utility>

#include "frame/MainManager.h"
#include "frame/MainResourceManager.h"
#include "frame/ui/YesNoJudgeWindow.h"
#include "online/analytics/AnalyticsManager.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

MainManager& Main() {
    return MainManager::GetInstance();
}

}  // namespace

void StateHomeRunAway::Enter() {
    // `exchange` yields true only on this object's first `Enter`, so later runaways are not
    // reported again.
    if (std::exchange(isFirst, false)) PostAnalytics(ePostMessageType::eHOMERUNAWAY_COUNTER);
    m_Window = MainResourceManager::CreateComponent<YesNoJudgeWindow>("Main/Component/RunAwayWindow");
    m_Step = Step::eOpening;
}

void StateHomeRunAway::Exec() {
    switch (m_Step) {
    case Step::eOpening:
        if (m_Window->WindowAugMent()) m_Step = Step::eAsking;
        break;
    case Step::eAsking:
        if (m_Window->TouchLeftButton()) m_Step = Step::eClosingToSearch;
        // If both buttons report a touch in one frame, this later assignment wins.
        if (m_Window->TouchRightButton()) m_Step = Step::eClosingToShop;
        break;
    case Step::eClosingToSearch:
        if (m_Window->WindowContract()) TakePetBack();
        break;
    case Step::eClosingToShop:
        if (m_Window->WindowContract()) GivePetUp();
        break;
    case Step::eComingHome:
        // The action is driven again each frame until it reports its end.
        Main().Pet().ACT_RunAwayBackHomeAction();
        if (Main().Pet().ActionEnd()) Main().i_ChangeState(eGameState::eMainManu);
        break;
    }
}

void StateHomeRunAway::Exit() {
    m_Window.Destroy();
}

void StateHomeRunAway::TakePetBack() {
    PetModelManager& pet = Main().Pet();
    pet.m_IsHomeRunAway = false;
    pet.SetMinimumGrow();
    pet.SetPetModelVisible(true);
    pet.ActionStart();
    pet.ACT_RunAwayBackHomeAction();
    m_Step = Step::eComingHome;
}

void StateHomeRunAway::GivePetUp() {
    PetModelManager& pet = Main().Pet();
    pet.WriteHisotoryPage();
    pet.m_IsHomeRunAway = false;
    pet.m_isPetLost = true;
    Main().i_ChangeState(eGameState::ePetShopZwei);
}

}  // namespace fluffin
