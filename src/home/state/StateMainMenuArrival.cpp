/*
 * Takes the player from entering the home screen to the idle step. A pet that walks in waits for
 * the fade, plays its entrance, greets, and then leads to a lesson or the next event; a new pet is
 * introduced and followed by notices instead. From other screens the arrival goes straight to
 * idle, perhaps with a hint at free coins. Each handler runs once per frame and stays in its step
 * until its condition is met.
 */
#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/consts/ToInt.h"
#include "home/StateMainMenu.h"
#include "home/tutorial/TutorialArrowWindow.h"
#include "hud/PlayerUI.h"
#include "online/ads/AdsManager.h"
#include "online/notices/InfomationWindow.h"
#include "pet/PetModelManager.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

// Inclusive: with 30 coins the hint may appear, with 31 it does not.
constexpr int kFewCoins = 30;
constexpr Vec2 kCoinHintPosition{0, 250};

}  // namespace

void StateMainMenu::ExecArrival(Step step) {
    switch (step) {
    case Step::eArrive:
        Arrive();
        break;
    case Step::eStartWalkIn:
        Pet().ActionStart();
        mySeq = Step::eWalkIn;
        break;
    case Step::eWalkIn:
        WalkIn();
        break;
    case Step::eGreet:
        Greet();
        break;
    case Step::eIntroduction:
        Hud().SetNoChargeMode(true);
        Pet().ACT_BuyTheAction();
        if (Pet().ActionEnd()) mySeq = Step::eFirstNotices;
        break;
    case Step::eFirstNotices:
        // With no notice to open, the reading steps are skipped altogether.
        mySeq = OpenNotices() ? Step::eFirstNotice : AfterIntroduction();
        break;
    case Step::eFirstNotice:
        Hud().SetNoChargeMode(true);
        // AfterIntroduction() is evaluated on every frame of reading, not just at the end, so it
        // must remain free of side effects.
        mySeq = ReadNotice(Step::eNextFirstNotice, AfterIntroduction());
        break;
    case Step::eNextFirstNotice:
        if (m_InfomationWindow->SetUpNextInfomatin()) mySeq = Step::eFirstNotice;
        break;
    default:
        break;
    }
}

void StateMainMenu::Arrive() {
    if (!isWalkingIn()) {
        HintAtFreeCoins();
        mySeq = Step::eIdle;
        return;
    }
    if (!EndFade()) return;

    const bool isNewPet = Main().m_ePrevGameState == eGameState::eTutorial;
    // A new pet skips eStartWalkIn, which starts the action for the others, so it is started here.
    if (isNewPet) Pet().ActionStart();
    mySeq = isNewPet ? Step::eIntroduction : Step::eStartWalkIn;
}

// Returns a reference into the player's data, so incrementing it changes the count that Exit
// saves.
int& StateMainMenu::CoinHintsShown() {
    return Player().m_convenienceIntList.at(ToInt(Global::eConveniInt::eAdsDeriCount));
}

void StateMainMenu::HintAtFreeCoins() {
    if (CoinHintsShown() >= kMostCoinHints || Player().Coin > kFewCoins) return;
    if (!AdsManager::GetInstance().isAdsPrint(ePrintType::ePrintType_Normal)) return;

    // Counted when the hint is shown, whether or not the player follows it.
    ++CoinHintsShown();
    TutorialArrowWindow& hint = Create(m_AdsDeriWindow, "Main/Component/TutorialArrowWindow");
    hint.SetPosition(kCoinHintPosition, {Hud().m_AdsButton}, false);
    hint.AlphaOutMode();
    hint.SetText(Text(TID_MAIN_MENU_071));
}

void StateMainMenu::i_AdsArrowUpdate() {
    // There is no window unless the hint was shown, and Exit destroys it.
    if (m_AdsDeriWindow) m_AdsDeriWindow->Blink();
}

void StateMainMenu::WalkIn() {
    PetModelManager& pet = Pet();
    pet.ACT_BackHomeAction();
    if (!pet.ActionEnd()) return;

    // The walk takes precedence: returning from one on the day's first login still gets the walk
    // greeting.
    if (isBackFromWalk()) {
        pet.SetSampoBackHome();
    } else if (Player().isTodayFirstLogIn) {
        pet.SetTodayFirstLoginTalk();
    } else {
        pet.SetNormalLogInMessage();
    }
    Player().SetFirstTimeTutotial(Global::HOMEMENU_TUTORIAL);
    mySeq = Step::eGreet;
}

/// The morning's events come back here, so that the pet has its say between them.
void StateMainMenu::Greet() {
    // Waits while the pet talks, but lifting the finger cuts the talk short. If it is silent, no
    // touch is needed.
    if (isPetTalking() && !Input::isReleased()) return;
    Pet().m_Affection->EffectStaticCut();

    if (isBackFromWalk()) {
        // True leads to eIdle, so here it means that the lesson is already behind the player;
        // AfterIntroduction reads it the same way.
        mySeq = Player().IsFirstTimeTutorial(Global::NEW_EAT_TUTORIAL) ? Step::eIdle : Step::eStartMealLesson;
    } else {
        StartNextEvent();
    }
}

StateMainMenu::Step StateMainMenu::AfterIntroduction() {
    return Player().IsFirstTimeTutorial(Global::NEW_OSAMPO_TUTORIAL) ? Step::eIdle : Step::eStartStrokeLesson;
}

}  // namespace fluffin
