#pragma once

#include <optional>

#include "home/HomeState.h"
#include "home/state/HiddenSequences.h"

namespace fluffin {

class CalenderEvent;
class CoinChargeWindow;
class CoinPresent;
class CommnadListWindow;
class ConnectLoginWindow;
class FlyingPrize;
class FriendWindowManager;
class GachaponMachine;
class GreatGuideWindow;
class InfomationWindow;
class MagicaFuniture;
class MagicPetFreeTicket;
class MainMenuWindow;
class NameInputWindow;
class PresentBonus;
class SanpoGoCheckWindow;
class SocialWindow;
class StrokeHand;
class TutorialArrowWindow;
class TutorialLayoutWindow;
class WheelManager;
struct WheelSpin;

/// The home screen: the pet in its room, and the way to every other screen.
/// Its code lies in home/state/, one file for each group of steps.
class StateMainMenu : public HomeState {
public:
    void Enter() override;
    void Exec() override;
    void Exit() override;

    /// Puts the buttons away, so that they slide in again after the title.
    void CloseMainMenu();
    /// Whether the player is free to use the buttons.
    bool isIdle() const { return mySeq == Step::eIdle; }

private:
    /// The order matters: `Exec` does some work for whole ranges.
    enum class Step {
        // Arriving
        eArrive = 0,
        eGreet = 2,
        eStartWalkIn = 3,
        eWalkIn = 4,
        eIntroduction = 250,
        eFirstNotices = 260,
        eFirstNotice = 265,
        eNextFirstNotice = 270,
        // The buttons
        eIdle = 5,
        eExchange = 10,
        eToPetShop = 30,
        eWalkQuestionOpening = 75,
        eWalkQuestion = 76,
        eWalkAccepted = 77,
        eWalkDeclined = 78,
        eWalkWithoutLead = 80,
        eBeforeWalk = 99,
        eToWalk = 100,
        eOpenPhoto = 1800,
        ePhoto = 1805,
        eToLayout = 2000,
        eOpenFriends = 2200,
        eFriends = 2210,
        eFriendsClosed = 2220,
        eOpenFriendPresent = 2250,
        eFriendPresent = 2260,
        // The sub-menu
        eOpenMenu = 20,
        eMenuOpening = 21,
        eMenu = 25,
        eMenuClosing = 26,
        eTricksOpening = 40,
        eTricks = 41,
        eTricksClosing = 43,
        eOpenGuide = 50,
        eGuide = 52,
        eNotice = 65,
        eNextNotice = 70,
        eOpenRename = 120,
        eRename = 121,
        // A step of growth
        eStartGrowth = 200,
        eGrowth = 205,
        eShowOff = 208,
        eEndGrowth = 210,
        eOpenLayoutHelp = 215,
        eLayoutHelp = 216,
        eToMachine = 400,
        eMachineAppearing = 405,
        eLever = 425,
        eCapsuleDrop = 430,
        eLeaveMachine = 432,
        eRoomAppearing = 433,
        eOpenCapsule = 435,
        eFurnitureAppearing = 440,
        eTicketAppearing = 445,
        eFurniture = 450,
        eTicket = 455,
        // The morning's events
        eReviewed = 350,
        eStartCalendar = 1000,
        eCalendarPresent = 1100,
        eCalendarCoins = 1105,
        eCalendarItems = 1110,
        eStartWelcomeBack = 1200,
        eWelcomeBack = 1210,
        eWelcomeBackCoins = 1220,
        eOpenStreak = 3000,
        eStreak = 3001,
        eStreakCoins = 3010,
        eRoulette = 3500,
        eRouletteLead = 3525,
        eRouletteItem = 3550,
        // The first lessons
        eStartStrokeLesson = 1500,
        eStrokeLesson = 1510,
        eStartWalkLesson = 1520,
        eWalkLesson = 1525,
        eEndWalkLesson = 1530,
        eToTutorialWalk = 1540,
        eStartMealLesson = 1600,
        eMealLesson = 1610,
        eStartArcadeLesson = 1700,
        eArcadeLesson = 1710,
    };

    static constexpr int kMostCoinHints = 5;

    /// Destroys a window or an effect that has ended, and moves on.
    void Dismiss(auto& ended, Step next) {
        ended.Destroy();
        mySeq = next;
    }

    // StateMainMenu.cpp
    void PrepareWindow(bool isGrowing);
    void PrepareRoom();
    void StartGrowth(int pattern);
    void LetPetRoam();
    static void i_CameraAngleCtrl(Vec3 target, float maxDegrees);
    /// The pet neither roams nor performs: it has just come in, and the player is being welcomed.
    static bool isStandingBy(Step step);
    static bool isBackFromWalk();
    static bool isWalkingIn();
    static bool isPetTalking();
    /// True once the running fade is over, and then removes it.
    static bool EndFade();
    /// Leads are granted when they reach the status bar.
    /// `isPaid` when the leads have been paid with what they came with, so that the star only shows them.
    /// Pays leads and shows them flying to the status bar.
    static void PayLeads(int count);
    /// Shows leads that have been paid.
    static void ShowLeads(int count);
    static void ShowCoins();

    // StateMainMenuArrival.cpp
    void ExecArrival(Step step);
    void Arrive();
    static int& CoinHintsShown();
    void HintAtFreeCoins();
    void i_AdsArrowUpdate();
    void WalkIn();
    void Greet();
    static Step AfterIntroduction();

    // StateMainMenuButtons.cpp
    void ExecButtons(Step step);
    bool TouchStatusBar();
    bool TouchWindow();
    void TouchCareButtonsOrPet();
    void PushCheat(HiddenSequences::eCHEAT_TAG tag);
    static void OpenCoinPage();
    void RunExchange();
    void GoToPetShop();
    void OfferWalk();
    void ExecWalkStart(Step step);
    void PayForWalk();
    void RetryWalk();
    static void LeaveForWalk(eGameState walk);

    // StateMainMenuSubMenu.cpp
    void ExecSubMenu(Step step);
    void TouchSubMenu();
    bool OpenNotices();
    Step ReadNotice(Step turning, Step done);
    void RunRename();

    // StateMainMenuGrowth.cpp
    void ExecGrowth(Step step);
    void RunGrowth();
    void Dance();
    void EndGrowth();
    void ExecCapsulePrize(Step step);
    void RevealPrize();
    bool ShowPrize(FlyingPrize& prize);
    bool TakePrize(FlyingPrize& prize, Vec2 button);

    // StateMainMenuMorning.cpp
    void ExecMorning(Step step);
    void StartNextEvent();
    bool TryStreak();
    bool TryRoulette();
    bool TryWelcomeBack();
    bool TryCalendar();
    bool TryReview();
    static bool i_ResucueReviewCheck();
    void EndReview();
    void GiveCalendarPresent();
    void WelcomeBack();
    void EndStreak();
    void StartRoulette(const WheelSpin& spin);
    void GiveRoulettePrize();
    void ThrowCoins(auto... amount);
    void ThrowPresent(auto... contents);
    void ThrowFriendPresent();

    // StateMainMenuLessons.cpp
    void ExecLesson(Step step);
    static std::optional<Step> DueLesson();
    void StartLesson(Step lesson);
    void PointAt(Ref<Sprite> target, Vec2 position, std::string_view text);
    void RunStrokeLesson();
    void RunWalkLesson();
    void RunMealLesson();
    void RunArcadeLesson();

    Step mySeq = Step::eArrive;
    Ref<MainMenuWindow> m_MainWindow;
    HiddenSequences m_CheatMemory;
    float m_SpaceTimeCnt = 0;
    bool isFirstDanceCheck = false;  ///< This step's lead has been sent.
    int m_LessonLeads = 0;           ///< The free leads as the stroke lesson began.

    Ref<TutorialArrowWindow> m_AdsDeriWindow;  ///< The hint at free coins.
    Ref<TutorialArrowWindow> m_TutoArrowSWindow;
    Ref<StrokeHand> m_StokeHand;

    Ref<SanpoGoCheckWindow> m_SanpoGoCheck;
    Ref<CoinChargeWindow> m_CoinChargeWindowManager;
    Ref<SocialWindow> m_SocialWindow;
    Ref<FriendWindowManager> m_FriendWindowManager;
    Ref<InfomationWindow> m_InfomationWindow;
    Ref<CommnadListWindow> m_CommandListWindow;
    Ref<GreatGuideWindow> m_GreatGuideWindow;
    Ref<NameInputWindow> m_NameInputWindow;

    Ref<TutorialLayoutWindow> m_TutorialLayoutWindow;
    Ref<GachaponMachine> m_GachaponMachine;
    Ref<MagicaFuniture> m_MagicFuniture;
    Ref<MagicPetFreeTicket> m_MagicFreeTicket;

    Ref<ConnectLoginWindow> m_ConnectLoginWindow;
    Ref<WheelManager> m_WheelManager;
    Ref<CalenderEvent> m_CalenderEventChecker;
    Ref<CoinPresent> m_CoinPresent;
    Ref<PresentBonus> m_BonusPresent;
};

}  // namespace fluffin
