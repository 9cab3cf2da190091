/*
 * Runs the end of a walk as a chain of steps: Enter settles the earnings at once, and Exec then
 * shows them through banner, result window, coin count and item reveal. Offer is the fork after
 * that: a tutorial walk is guided home, a catch leads to the fishing game and back to Offer, and
 * otherwise Ask waits for a button. From Ask, the way home passes through an ad, and another walk
 * costs a lead. Steps that swap the scene are entered through FadeTo and wait for the fade to
 * finish.
 */
#include "walk/states/StateGoal.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "frame/consts/Pets.h"
#include "frame/consts/ToInt.h"
#include "frame/data/ItemInfo.h"
#include "frame/ui/CommonWindow.h"
#include "home/tutorial/TutorialArrowWindow.h"
#include "hud/PlayerUI.h"
#include "online/ads/AdsManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "pet/PetModelManager.h"
#include "shops/prizes/FishingGame.h"
#include "texts/TextKey.h"
#include "walk/field/WallManager.h"
#include "walk/windows/MazeMenu.h"
#include "walk/windows/ResultWindowComponent.h"

namespace fluffin {
namespace {

constexpr int kFinishFrame = 1;
constexpr Vec2 kBannerHinge{-208, 0};
constexpr float kBannerTurn = 135;
constexpr float kTurnTicks = 15;
constexpr float kRestTicks = 120;
constexpr float kDimSpeed = 0.1f;
constexpr std::array kStarPositions = {Vec3(0, -0.5f, 0), Vec3(-0.5f, -0.5f, 0)};
constexpr Vec2 kBalloonPosition{0, -340};
// Indexed by the item type, so the order must follow that of eItemTypes.
constexpr std::array kPickUpPrefixes = {"FOOD_", "DRUG_", "TOYS_", "BATH_"};

bool isFadeOver() {
    return SceneManager::GetInstance().IsFinishFade();
}

}  // namespace

REGISTER_STATE(eGoal, StateGoal);

void StateGoal::Enter() {
    Celebrate();
    Settle();
    m_RestTicks = 0;
    seq = Step::eBannerTurning;
}

void StateGoal::Celebrate() {
    m_FinishTelop = MainResourceManager::SpriteResouceLoadAndCreateSprite("Main/Prototypes/Telop");
    m_FinishTelop->SetFrame(kFinishFrame);
    m_FinishTelop->SetPivot(Pivot::kLeft);
    m_FinishTelop->SetPosition(kBannerHinge);
    m_FinishTelop->SetRotation(kBannerTurn);
    m_ProductActionCount = 0;

    Main().m_WallManager->OpenGate();
    for (const Vec3& position : kStarPositions) {
        m_GoalEffect.push_back(MainResourceManager::CreateSceneObject("Effect/EffectStar/EffectStar"));
        m_GoalEffect.back()->SetPosition(position);
    }
    PlaySe("FINISH");
}

// Coins, gifts and the catch go into one payment, and the later steps only show it. Even the
// fishing game plays for a catch that is drawn here.
void StateGoal::Settle() {
    Global& player = Global::GetInstance();
    const Haul& haul = Piece().m_Haul;
    player.SetStepItemNum(player.GetStepItemNum() + haul.SpecialItemCount());
    Global::Payment payment{.coins = haul.GetCoinNumNoRemove()};
    for (const Prize& gift : haul.Gifts()) {
        payment.items.push_back({gift.type, gift.code});
        PostAnalytics(ePostMessageType::ePICKUP_COUNT, kPickUpPrefixes.at(ToInt(gift.type)) + gift.Info().Name());
    }
    // One message for each virus, so the number of messages is the count.
    for (int virus = 0; virus < Main().VirusCount; ++virus) PostAnalytics(ePostMessageType::ePICKUP_COUNT);
    PostAnalytics(ePostMessageType::eSAMPO_RESULT, fmt::format("獲得ゴールド:{}", haul.GetCoinNumNoRemove()));
    PostAnalytics(ePostMessageType::ePET_RESULT_GOLD_ADDER, "", haul.GetCoinNumNoRemove());

    // Read before the next line sets the flag; afterwards the first walk could not be told from
    // the others.
    isTutorial = !player.IsFirstTimeTutorial(Global::NEW_OSAMPO_TUTORIAL);
    player.SetFirstTimeTutotial(Global::NEW_OSAMPO_TUTORIAL);

    // Enter runs again after another walk, and a catch left over from the last one would send
    // Offer to the pond.
    m_Catch.reset();
    if (haul.hasFish()) {
        m_Catch = Prize::i_FishingGameLottery(Main().Pet().isCat(), player.Coin);
        payment.items.push_back({m_Catch->type, m_Catch->code});
    }

    // Booked only after the lottery, which draws on the coins from before the walk, but saved at once: the count-up
    // takes seconds, and a player who leaves meanwhile keeps what the walk earned.
    player.Pay(payment);
}

void StateGoal::Exec() {
    switch (seq) {
    case Step::eBannerTurning:
        // FinishAction is called only once the dimming reports that it is done, so the banner
        // starts to swing after that.
        if (Main().i_ScreenAlphaFadeIn(kDimSpeed) && FinishAction()) seq = Step::eBannerResting;
        break;
    case Step::eBannerResting:
        if (CountTicks(m_RestTicks, kRestTicks) || Input::isPressed()) CreateResult();
        break;
    case Step::eOpening:
        if (m_Result->WindowAugMent()) seq = Step::eCountingCoins;
        break;
    case Step::eCountingCoins:
        if (m_Result->ACT_CoinProduction()) ShowCoinsPaid();
        break;
    case Step::eRevealing:
        if (m_Result->GetItemProduct()) seq = Step::eOffering;
        break;
    case Step::eOffering:
        Offer();
        break;
    case Step::eAsking:
        Ask();
        break;
    case Step::eGuidingHome:
        GuideHome();
        break;
    case Step::eOpeningNoLeads:
        if (Dialog().WindowAugMent()) seq = Step::eNoLeads;
        break;
    case Step::eNoLeads:
        if (Dialog().TouchCenterButton()) seq = Step::eClosingNoLeads;
        break;
    case Step::eClosingNoLeads:
        if (!Dialog().WindowContract()) break;
        Main().m_MazeMenu->SetLeadText(Global::GetInstance().TotalLife());
        seq = Step::eAsking;
        break;
    case Step::eShowingAd:
        if (AdsManager::isAdsEnd()) EndAd();
        break;
    case Step::eGoingHome:
        if (isFadeOver()) GoHome();
        break;
    case Step::eWalkingAgain:
        if (isFadeOver()) WalkAgain();
        break;
    case Step::eFishWriggling:
        if (m_Result->FishIconProduct()) GoFishing();
        break;
    case Step::eFishing:
        if (m_FishingGame->isEnd()) FadeTo(Step::eLeavingPond);
        break;
    case Step::eLeavingPond:
        if (isFadeOver()) LeavePond();
        break;
    case Step::eBackFromPond:
        // Offer runs a second time from here. LeavePond has cleared m_Catch, so it now goes on to
        // the buttons.
        if (isFadeOver()) seq = Step::eOffering;
        break;
    }
}

bool StateGoal::FinishAction() {
    const bool isLevel = CountTicks(m_ProductActionCount, kTurnTicks);
    // Swings the banner level about its left end: after 5 of the 15 ticks it stands at 90 degrees,
    // at the end at 0.
    m_FinishTelop->SetRotation(Lerp(kBannerTurn, 0.f, m_ProductActionCount / kTurnTicks));
    return isLevel;
}

void StateGoal::CreateResult() {
    m_Result = MainResourceManager::CreateComponent<ResultWindowComponent>("Main/Component/ResultWindowComponent");
    m_Result->SetGetItemInfo(Piece().m_Haul, Main().VirusCount, Main().Pet().GetID());
    m_FinishTelop.Destroy();
    seq = Step::eOpening;
}

void StateGoal::ShowCoinsPaid() {
    // The coins were paid in Settle; the display is told only now, when the window has counted
    // them out.
    Main().Hud().SetCalcCoinUpdater(Global::GetInstance().Coin);
    seq = Step::eRevealing;
}

void StateGoal::Offer() {
    m_Result->RESULT_SetButtonVisible(true);
    if (!isTutorial) {
        seq = m_Catch ? Step::eFishWriggling : Step::eAsking;
        return;
    }
    m_TutorialWindow = MainResourceManager::CreateComponent<TutorialArrowWindow>("Main/Component/TutorialArrowWindow");
    m_TutorialWindow->SetPosition(kBalloonPosition, {m_Result->GuideTarget()}, false);
    m_TutorialWindow->SetText(Text(TID_TUTORIAL_014));
    seq = Step::eGuidingHome;
}

void StateGoal::Ask() {
    switch (m_Result->TouchResultButton()) {
    case ResultWindowComponent::kReturnHome:
        AdsManager::GetInstance().AdsPrint(false, ePrintType::ePrintType_Normal, false);
        seq = Step::eShowingAd;
        break;
    case ResultWindowComponent::kOneMore:
        // Only when a lead could be spent is the new walk reported and the screen covered;
        // otherwise the dialog opens and later returns to this step.
        if (SpendLead()) {
            PostAnalytics(ePostMessageType::eSAMPO_COUNT);
            FadeTo(Step::eWalkingAgain);
        } else {
            PrepareNoLeads();
        }
        break;
    // No button yet: the step stays and asks again at the next call.
    default:
        break;
    }
}

void StateGoal::GuideHome() {
    m_TutorialWindow->Blink();
    if (m_Result->TouchResultButton() != ResultWindowComponent::kReturnHome) return;
    m_TutorialWindow.Destroy();
    FadeTo(Step::eGoingHome);
}

void StateGoal::PrepareNoLeads() {
    Dialog().SetAllVisible(true);
    Dialog().SetSingleButtonMode();
    Dialog().TXT_HEART_EMPTY_SINGLE();
    Dialog().WindowMinimumSizeSet();
    seq = Step::eOpeningNoLeads;
}

void StateGoal::EndAd() {
    // The result is read before AdsEndHandling wraps up the ad.
    if (AdsManager::isResult()) Main().Click(StartupAd::eAD_CLICK::eAD);
    AdsManager::AdsEndHandling();
    FadeTo(Step::eGoingHome);
}

// The new step is set at once, but each step entered this way does nothing until isFadeOver, so
// that windows are not swapped in plain view.
void StateGoal::FadeTo(Step step) {
    CoverScreen();
    seq = step;
}

// Runs behind the covered screen: the home display returns and the result window goes before the
// fade opens again.
void StateGoal::GoHome() {
    RestoreHomeHud();
    m_Result.Destroy();
    i_ReturnDogHome();
    SceneManager::GetInstance().StartFadeOut();
    Main().Pet().PlayVoiceAction(Consts::eVOICE_TIMING::eWALKS_END);
}

void StateGoal::WalkAgain() {
    // Lifts the dimming of the banner step while the screen is still covered.
    Main().i_ScreenAlphaFadeOut(1);
    m_Result.Destroy();
    SceneManager::GetInstance().StartFadeOut();
    Main().i_ChangeState(eGameState::eStart);
}

void StateGoal::GoFishing() {
    if (!m_Catch) {
        seq = Step::eAsking;
        return;
    }
    // The result window stays alive behind the game, because LeavePond still adds the catch to it.
    m_FishingGame = MainResourceManager::CreateComponent<FishingGame>("Main/Component/FishingGame");
    m_FishingGame->Initialize(Main().Pet().GetID(), m_Catch->type, m_Catch->code, m_Catch->Info().Name());
    const Vec2 icon = m_Result->GetFishingIconPosition();
    m_FishingGame->GrimmWorld(icon.x, icon.y);
    SceneManager::GetInstance().ClearFade();
    seq = Step::eFishing;
}

void StateGoal::LeavePond() {
    // Adds the catch to the window only, as it was paid in Settle. This must come before the reset
    // below, which empties m_Catch.
    if (m_Catch) m_Result->AddFishingItem(*m_Catch);
    m_Result->FishingIconStamp();
    m_Catch.reset();
    m_FishingGame.Destroy();
    SceneManager::GetInstance().StartFadeOut();
    seq = Step::eBackFromPond;
}

}  // namespace fluffin
