/*
 * Tests the game centre and the frame shared by its games: which games are open, what a play
 * costs, what a result pays and which windows may be left by which button. The tests steer the app
 * through the driver as a player would, then read the coins, scores and flags from the global
 * state. Where a rule depends on the date, the clock is moved and the arcade entered again. Some
 * tests set coins, leads or records directly, to reach a case without playing up to it.
 */
#include "frame/Global.h"
#include "frame/MainManager.h"
#include "frame/consts/Pets.h"
#include "frame/consts/ToInt.h"
#include "frame/save/Save.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/frame/HighScoreDate.h"
#include "minigames/frame/windows/MiniGameTotal.h"
#include "minigames/frame/windows/ResultGoldPresent.h"
#include "minigames/oddoneout/SpotTheDiff.h"
#include "minigames/selection/MiniGameFreeTimeWindow.h"
#include "minigames/selection/MiniGameSelectUI.h"
#include "online/ads/AdsManager.h"
#include "pet/PetModelManager.h"
#include "platform/core/Strings.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

// Adds the steps these tests share, such as entering the arcade anew, moving the clock and closing
// a panel. The helpers wait until the app has settled, so that the next tap does not meet a window
// that is still closing.
class GameCenter : public MiniGameFixture {
protected:
    // Setting the state again, even from within the arcade, runs its entry once more, and with it
    // the checks for a new day, the offer and the help.
    void EnterAgain() {
        main.i_ChangeState(eGameState::eStroke);
        driver.Wait(10);
    }
    void PassDays(int days) { driver.Run(fmt::format("clock +{}\nwait 2", days * 24 * 60 * 60)); }
    // Counts the lock sprites by the name of their owner, so the number follows what is on the
    // scene and not what the rules would say.
    int LockCount() const {
        return std::ranges::count_if(driver.All<Sprite>(), [](const Ref<Sprite>& sprite) {
            return sprite->Owner().Name() == "MiniGameButtonLock";
        });
    }
    /// Waits for that panel of the currency window, and closes it by its own button.
    void ExpectPanel(const std::string& shot, const std::string& button, TextKey text) {
        // Later than a double click's second press, which the panel would not take.
        driver.Wait(49);
        // Line breaks in the text table become blanks before the search, which compares the text
        // as one line.
        EXPECT_TRUE(driver.FindText(Strings::ReplaceAll(Text(text), "\n", " "))) << shot;
        driver.TourShot(shot);
        driver.TapObject(button);
        AwaitNoOverlay();
    }
    void AwaitNoOverlay() {
        driver.Until([&] { return main.m_eGameModeState == eMODE_STATE::eMAINGAME_MODE; }, 60, "the window to close");
    }
    // In this state the pet is refused a game both from the list and by a retry.
    void MakePetIll() {
        main.Pet().fHangryPoint = 0;
        main.Pet().m_PetBadStatus = Consts::eBadStatus::eKAZE;
    }
    /// Plays the odd-picture game, which is running, to its result.
    int Answer(int count) {
        // The reference stays valid over the rounds, so each one reads the question on show at
        // that time. That is why the loop waits for step 0 before it looks for the next odd cell.
        const OddQuestion& question = Game<SpotTheDiff>().Question();
        for (; count > 0; --count) {
            int odd = 0;
            while (!question.isDiff(odd)) ++odd;
            driver.Tap(question.Position(odd));
            AwaitStep(0);
        }
        // After the given number of right answers, worth 10 each, nothing more is tapped and the
        // game runs on to its end.
        return AwaitResult();
    }

    MainManager& main = MainManager::GetInstance();
    Global& player = Global::GetInstance();
};

TEST_F(GameCenter, ALeadOpensTheGamesOutsideTheDaysEight) {
    driver.TourShot("GameCenter-first-day");
    EXPECT_EQ(LockCount(), 3);
    PassDays(1);
    // The list only takes up the new date on entry, so the clock is moved first.
    EnterAgain();
    driver.TourShot("GameCenter-offer");
    driver.TapObject("CloseOffer");
    driver.Wait(10);
    EnterAgain();
    EXPECT_FALSE(driver.Find<MiniGameFreeTimeWindow>()) << "the offer comes by itself only once";
    EXPECT_EQ(LockCount(), 16);
    driver.TourShot("GameCenter-line-up");

    TapGame(eSnakeGame);
    driver.Wait(49);
    // Both counters have to be 0, as leads may come from either.
    player.Life = player.AddLife = 0;
    driver.TapObject("Frame/Enter");
    ExpectPanel("GameCenter-no-leads", "Message/Yes", TID_MAIN_MENU_019);

    player.Life = 2;
    // The window is still there after the panel has closed, so the game need not be tapped again.
    // This time one of the two leads is spent and the locks fall back to 3, as on the first day.
    driver.TapObject("Frame/Enter");
    EXPECT_EQ(player.TotalLife(), 1);
    EXPECT_EQ(LockCount(), 3);
    EXPECT_EQ(driver.Find<MiniGameSelectUI>()->GetScroolDistance(), 0);
}

TEST_F(GameCenter, SundayOpensEverythingAndItsNoticeIsFree) {
    // Six days after the fixture's first day it is Sunday.
    PassDays(6);
    const int leads = player.TotalLife();
    EnterAgain();
    driver.TourShot("GameCenter-sunday");
    driver.TapObject("Frame/Enter");
    driver.Wait(10);
    EXPECT_FALSE(driver.Find<MiniGameFreeTimeWindow>());
    // Closing the notice uses the same button that spends a lead on other days, so the count has
    // to be compared.
    EXPECT_EQ(player.TotalLife(), leads);
    EXPECT_EQ(LockCount(), 3);
}

/// The tile of Pipe Connect lies under the help's last button.
TEST_F(GameCenter, ADoubleClickThatClosesTheHelpStartsNoGame) {
    // Clearing the flags makes the help appear on the next entry, as for a new player.
    player.m_FirstTimeTutorialFlags = 0;
    EnterAgain();
    for (int page = 0; page < 2; ++page) driver.Drag(10, {{0, -250}, {0, 250}});
    // The second tap comes 7 ticks after the first, like the second press of a double click, when
    // the help has already begun to close.
    driver.Run("tap @EnterArcade\nwait 7\ntap 0 -322\nwait 120\nexpect state eStroke\nexpect no object Page");
    // The same point starts a game once the help is gone, which proves that the earlier tap did
    // hit a tile and was ignored.
    driver.Run("tap 0 -322\nuntil state eMiniGameCtrl 120");
}

TEST_F(GameCenter, TheHelpMustBeReadToItsEndOnce) {
    constexpr Vec2 kBackButton{-202, 362};
    player.m_FirstTimeTutorialFlags = 0;
    EnterAgain();
    // On the first reading the back button must do nothing, so the pages can still be turned
    // below. Once the help has been read, the same button closes it.
    driver.Tap(kBackButton);
    for (int page = 0; page < 2; ++page) {
        driver.TourShot(fmt::format("GameCenter-help-{}", page));
        driver.Drag(10, {{0, -250}, {0, 250}});
    }
    driver.TourShot("GameCenter-help-2");
    driver.TapObject("EnterArcade");
    EnterAgain();
    driver.Run("expect no object Page\ntap @Help\nexpect object Page");
    driver.Tap(kBackButton);
    driver.Run("expect no object Page");
}

TEST_F(GameCenter, RefusesWhatCannotBePlayedAndKeepsItsPlaceInTheList) {
    // The list is looked up on each call, because it does not outlive a visit to a game.
    const auto button = [&](eMiniGameIDs id) { return driver.Find<MiniGameSelectUI>()->ButtonPosition(id); };
    // The last point is given twice, so the pointer rests before it is released. The drag begins
    // on a tile, which must not count as a tap.
    driver.Drag(20, {button(eCupAgain), button(eCupAgain) + Vec2(0, 60), button(eCupAgain) + Vec2(0, 60)});
    driver.Wait(300);
    ASSERT_EQ(main.m_eGameState, eGameState::eStroke) << "a drag starts no game";

    // Closing the start window costs nothing, and the list comes back at the place it was left.
    Open(eSpotTheDiff);
    LeaveBy("CloseStart");
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_GT(driver.Find<MiniGameSelectUI>()->GetScroolDistance(), 0);

    driver.Find<MiniGameSelectUI>()->SetScroolDistance(640);
    driver.TourShot("GameCenter-end");
    driver.Tap(button(eCommingSoon1));
    ExpectPanel("GameCenter-coming-soon", "Message/Yes", TID_MAIN_MENU_069);
    // One coin less than the price of 10.
    Coins() = 9;
    driver.Tap(button(eTentoTen));
    ExpectPanel("GameCenter-no-coins", "Offer/Close", TID_MAIN_MENU_027);
    // With coins restored, only the illness can be the reason for the refusal.
    Coins() = kCoins;
    MakePetIll();
    driver.Tap(button(eTentoTen));
    ExpectPanel("GameCenter-ill", "Message/Yes", TID_MAIN_MENU_034);
    EXPECT_EQ(main.m_eGameState, eGameState::eStroke);
}

TEST_F(GameCenter, PlayIsNotChargedWhileTheStartWindowOpens) {
    TapGame(eNervousBreak);
    // The game object is looked for first, as its step can only be asked once it exists.
    driver.Until([&] { return driver.Find<MiniGameBase>() && Game().CurrentStep() == 501; });
    driver.Wait(6);
    // Presses the button where it stands at this moment, while the window is still opening. The
    // press must neither start the game nor take coins.
    driver.Down(driver.FindObject("StartWindow/Play").value().rect.Centre());
    driver.Up();
    ASSERT_EQ(Game().CurrentStep(), 501);
    driver.Wait(10);
    EXPECT_EQ(Coins(), kCoins);

    driver.TapObject("StartWindow/Play");
    driver.Wait(50);
    driver.TourShot("MiniGame-telop");
    EXPECT_EQ(Coins(), kCoins - 10);
    // The full 60 seconds at 60 ticks each are still on the clock, although 50 ticks have passed
    // since the button.
    EXPECT_EQ(Game().TimeLeft(), 60 * 60) << "the clock waits for the telop";
}

TEST_F(GameCenter, LeavingTheAppPausesAndQuittingLeavesNoResult) {
    Start(eNervousBreak);
    driver.Run("pause\nresume\nwait 15");
    ASSERT_TRUE(Game().isStopGame());
    driver.TourShot("MiniGame-pause");
    LeaveBy("PauseWindow/Quit");
    // The price is kept and the play counts for the day, but without a result the record table has
    // no entry.
    EXPECT_EQ(Coins(), kCoins - 10);
    EXPECT_EQ(player.m_TodayMinigameCount, 1);
    EXPECT_EQ(HighScoreDate().GetPlayCount(eNervousBreak), 0);
}

TEST_F(GameCenter, OnlyANewDaysBestPays) {
    // The best is set to the score about to be made, so the first play only equals it and earns
    // nothing.
    HighScoreDate().RewriteHighScore(eSpotTheDiff, 20);
    Start(eSpotTheDiff);
    const float happiness = main.Pet().fHappyPoint;
    EXPECT_EQ(Answer(2), 20);
    EXPECT_EQ(Coins(), kCoins - 10);
    // The weekly best had no entry yet and takes the 20 all the same.
    EXPECT_EQ(player.GetMinigameWeeklyScore(eSpotTheDiff), 20);
    EXPECT_GT(main.Pet().fHappyPoint, happiness) << "a success cheers the pet";

    Retry();
    EXPECT_EQ(Answer(3), 30);
    // Two plays cost 20, and the new best of 30 pays 30.
    EXPECT_EQ(Coins(), kCoins - 20 + 30);
    EXPECT_EQ(HighScoreDate().GetHighScore(eSpotTheDiff), 30);
    EXPECT_EQ(HighScoreDate().GetPlayCount(eSpotTheDiff), 2);

    Coins() = 9;
    driver.TapObject("ResultWindow/Retry");
    ExpectPanel("MiniGame-retry-no-coins", "Offer/Close", TID_MAIN_MENU_027);
    // An unusual amount, which the counter can be searched for after the coin shower.
    Coins() = 777;
    MakePetIll();
    driver.TapObject("ResultWindow/Retry");
    ExpectPanel("MiniGame-retry-ill", "Message/Yes", TID_MAIN_MENU_034);
    EXPECT_EQ(Coins(), 777);

    // The flag is set with the new best and lasts until the list has shown its shower, so coming
    // back clears it.
    EXPECT_TRUE(player.m_MiniGameHighScoreGet[ToInt(eSpotTheDiff)]);
    LeaveBy("Return");
    EXPECT_FALSE(player.m_MiniGameHighScoreGet[ToInt(eSpotTheDiff)]) << "the coin shower comes once";
    driver.Wait(60);
    driver.TourShot("GameCenter-coin-shower");
    driver.Run("until text \"777\" 300");
}

TEST_F(GameCenter, TheOptionsStopTheClockAndOfferNoWayToTheTitle) {
    Start(eMatchPuzzle);
    driver.TapObject("Settings");
    // The time is read with the options already open, so it must stay exactly the same.
    const float time = Game().TimeLeft();
    driver.Wait(60);
    driver.TourShot("MiniGame-options");
    EXPECT_EQ(Game().TimeLeft(), time);
    EXPECT_FALSE(driver.FindObject("ToTitle"));

    driver.TapObject("CloseOptions");
    AwaitNoOverlay();
    driver.Wait(5);
    EXPECT_LT(Game().TimeLeft(), time);
    // The game has to be back in its play step, not merely have its clock running.
    EXPECT_EQ(Game().CurrentStep(), 0);
}

TEST_F(GameCenter, ARetryWithoutCoinsCanLeadToAWalk) {
    Start(eSpotTheDiff);
    AwaitResult();
    Coins() = 0;
    // The missing coins bring up an offer, and its walk button leads out of the arcade altogether.
    driver.Run("tap @ResultWindow/Retry\nwait 20\ntap @Offer/Walk");
    driver.UntilState(eGameState::eStart, 300);
    driver.Wait(150);
    driver.TourShot("MiniGame-to-walk");
    // The game and its music must both be gone, or they would run on behind the walk.
    EXPECT_FALSE(driver.Find<MiniGameBase>());
    EXPECT_NE(main.BgmName, "MiniGameBGM");
}

TEST_F(GameCenter, TheStatusBarAndTheCloseButtonWork) {
    driver.Tap(Vec2(70, 376));
    driver.Wait(20);
    driver.TourShot("GameCenter-coins");
    driver.TapObject("Page/Close");
    AwaitNoOverlay();
    // Later than a double click's second press, which the arcade would not take.
    driver.Wait(49);
    driver.Run("tap @CloseGameCenter\nuntil state eMainManu\nwait 60");
    driver.TourShot("GameCenter-back-home");
}

TEST_F(GameCenter, ABonusScoreCountsForTheBestsAndTheGoldPresentFadesIn) {
    // The result is set by hand here, with 70 points and a bonus of 50, so no game has to be
    // played for it.
    Start(eSpotTheDiff);
    MiniGameTotal& windows = Game().Windows();
    windows.SetResultProductionStart(70, 50, eFinishState::eGreat, false);
    while (!windows.ResultProduction()) continue;
    // The score row shows the 70 without the bonus, while the record takes 70 + 50 = 120.
    EXPECT_EQ(driver.FindObject("PlayScore/Number").value().text, "70");
    EXPECT_EQ(HighScoreDate().GetHighScore(eSpotTheDiff), 120);

    const Ref<ResultGoldPresent> present = driver.Find<ResultGoldPresent>();
    EXPECT_FALSE(present->CheckVis());
    present->SetVisible(true);
    present->AlphaAnimeStart();
    // The fade is caught halfway, where a wrong speed shows most clearly.
    driver.Wait(43);
    EXPECT_NEAR(driver.FindObject("GoldPresent/Coin").value().sprite->Alpha(), 0.5f, 0.01f);
}

TEST_F(GameCenter, TheResultNamesEachBestByWhatItHolds) {
    // Only the day's best gets the 100. The all-time best is still empty, so even a score of 60
    // becomes its first entry.
    HighScoreDate().RewriteHighScore(eSpotTheDiff, 100);
    Start(eSpotTheDiff);
    MiniGameTotal& windows = Game().Windows();
    const auto row = [&](const std::string& name) { return driver.FindObject("ResultWindow/" + name).value().text; };

    // Scores of a first day, below and then above the day's best from the table.
    struct Case {
        int score;
        TextKey daysBestCaption;
        std::string daysBest;
        int coins;
    };
    // The first score pays nothing because it stays below 100. The second beats it and pays 30
    // coins, far less than its 150 points.
    for (const auto& [score, caption, daysBest, coins] :
         {Case{60, TID_MINIGAME_COMMON_031, "100", 0}, Case{150, TID_MINIGAME_COMMON_051, "150", 30}}) {
        const int coinsBefore = Coins();
        windows.SetResultProductionStart(score, 0, eFinishState::eFinish, false);
        while (!windows.ResultProduction()) continue;
        EXPECT_EQ(row("DaysBest/Title"), Text(caption)) << score;
        EXPECT_EQ(row("DaysBest/Number"), daysBest) << score;
        EXPECT_EQ(row("AllTimeBest/Number"), std::to_string(score)) << score;
        EXPECT_EQ(player.GetMinigameRankingScore(eSpotTheDiff), score);
        EXPECT_EQ(Coins() - coinsBefore, coins) << score;

        // What a kill right after the result would leave.
        Global saved;
        Save::GetInstance().LoadGlobal(saved);
        EXPECT_EQ(saved.Coin, Coins()) << score;
    }
}

TEST_F(GameCenter, AnAdPaysOnLeavingButNotOnARetry) {
    // Lets the advertisement appear, which the two waits for its poster below depend on.
    AdsManager::m_isCheatStaticAdsCancel = false;
    Start(eSpotTheDiff);
    AwaitResult();
    driver.Run("tap @ResultWindow/Retry\nuntil object AdPoster\nwait 10\ntap @AdPoster");
    driver.Until([&] { return isInPlay(); });
    // Two plays have been paid for, and the poster shown on the retry added nothing.
    EXPECT_EQ(Coins(), kCoins - 20);

    AwaitResult();
    driver.Run("tap @Return\nuntil object AdPoster\nwait 30\ntap @AdPoster\nuntil state eStroke");
    // Leaving by the poster adds 10. No question was answered, so no best can have paid as well.
    EXPECT_EQ(Coins(), kCoins - 20 + 10);
    Global saved;
    Save::GetInstance().LoadGlobal(saved);
    EXPECT_EQ(saved.Coin, Coins()) << "a kill in the game centre keeps the reward";
}

TEST_F(GameCenter, ANewWeekThatBeginsDuringPlayGetsItsFirstWeeklyBest) {
    player.SetWeeklyScore(eSpotTheDiff, 900);
    player.SetMostHighScore(eSpotTheDiff, 900);
    Start(eSpotTheDiff);
    // The week changes while the game is running, after the old bests were stored.
    PassDays(7);
    EXPECT_EQ(Answer(1), 10);
    // A score of 10 could not beat the 900 of the old week, so the weekly best must have been
    // started afresh.
    EXPECT_EQ(player.GetMinigameWeeklyScore(eSpotTheDiff), 10);
}

}  // namespace
}  // namespace fluffin
