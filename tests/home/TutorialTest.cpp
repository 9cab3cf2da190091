/*
 * Plays the first run of the game and its teaching windows, from choosing and naming a pet to the
 * stroke, walk and kitchen lessons. Most tests drive a fresh game with scripts of taps and waits,
 * then read the player's data, the sprites or the recorded sounds. Windows tested on their own are
 * created from templates, and where nothing else drives them the test starts a task that updates
 * them each frame. The replay test spreads one player over two processes that share nothing but a
 * data folder and the options.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "frame/Global.h"
#include "frame/consts/Screen.h"
#include "frame/ui/NameEntry.h"
#include "home/tutorial/NameInputWindow.h"
#include "home/tutorial/TutorialArrowWindow.h"
#include "hud/PlayerUI.h"
#include "hud/TutorialLayoutWindow.h"
#include "pet/PetModelManager.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Texture.h"
#include "support/PreparedGame.h"

namespace fluffin {
namespace {

TEST(Tutorial, EveryStepOfTheAdoptionCanBeTakenBack) {
    Driver game;
    game.Run(R"(until text START
        wait 5
        tap @TouchStart
        until object Kind/Cat
        wait 10
        tap @Kind/Cat
        until text "American Shorthair" 10
        until object SwipeHand 10
        tap @Change
        wait 10
        tap @Kind/Dog
        until text Dalmatian 10
        wait 5
        expect no object SwipeHand)");

    Global& player = Global::GetInstance();
    const int price = CommonPetData::getInstance().Breed(0).m_Value;
    // One coin short is the nearest case that must be refused; the exact price set next must be
    // accepted and leave 0 coins.
    player.Coin = price - 1;
    game.Run("tap 0 -120\ntour adoption-too-dear\ntap @TooDear/Yes\nwait 49");
    player.Coin = price;
    // The first tap on Naming/Yes comes before a name is typed, so the state must still be
    // eTutorial 120 frames later. After Naming/No the name is not typed again, so the text has to
    // outlive the step back for the last tap to succeed.
    game.Run(R"(tap 0 -120
        wait 49
        tap @Check/No
        wait 49
        tap 0 -120
        wait 49
        tap @Check/Yes
        wait 49
        tap @Naming/Yes
        wait 120
        expect state eTutorial
        tap @Naming/Field
        type "Biscuitina"
        tap @Naming/No
        wait 49
        tap @Check/Yes
        wait 49
        tap @Naming/Yes
        until state eMainManu
        expect coins 0)");

    // Ten letters were typed and the first eight are kept.
    EXPECT_EQ(MainManager::GetInstance().Pet().GetPetName(), "Biscuiti");
    for (const FoodInfo& food : CommonPetData::getInstance().m_ItemFoodData.ItemList) {
        // Using at() makes a food without an entry fail the test, even if its starting number is
        // 0.
        EXPECT_EQ(player.FoodItems.at(food.m_ItemCode), food.m_BeginnigItem);
    }
}

TEST(Tutorial, ACatThatIsTooDearIsRefusedInJapanese) {
    Driver game({.settings = {.language = "ja"}});
    game.Run(
        "until object TouchStart\nwait 5\ntap @TouchStart\nuntil object Kind/Cat\nwait 10\ntap @Kind/Cat\nwait 20");
    // Set after the cat has been chosen, so the refusal must come from the balance at the moment
    // of the purchase.
    Global::GetInstance().Coin = 0;
    game.Run("tap 0 -120\ntour adoption-too-dear\ntap @TooDear/Yes\nexpect no object TooDear");
}

TEST(Tutorial, TheStatusBarGreysItsShopsAndAnswersNothing) {
    Driver game;
    game.Run("until object TouchStart\nwait 5\ntap @TouchStart\nuntil object Kind/Cat\nwait 10");
    const auto tintOf = [&](const char* button) { return game.FindObject(button).value().sprite->Tint(); };
    EXPECT_EQ(tintOf("Top/CoinShop"), Consts::DONT_TOUCH_COLOR);
    EXPECT_EQ(tintOf("Top/Exchange"), Consts::DEFAULT_COLOR);
    // The white cross of each shop button is drawn in that grey, with nothing lighter showing through.
    const Image shot = Image::Decode(Screen::CapturePng());
    for (const char* button : {"Top/LeadShop", "Top/CoinShop"}) {
        const Vec2 centre = game.FindObject(button).value().sprite->Position();
        // Positions count from the middle of a 480 by 800 screen with y upwards, while the picture
        // counts from its top left corner. A centre at (100, 300) becomes column 340 and row 100.
        const auto x = static_cast<size_t>(centre.x + 240);
        const auto y = static_cast<size_t>(400 - centre.y);
        // Each pixel takes four bytes, and the first one is compared; the margin of 4 allows for
        // slight differences in drawing.
        EXPECT_NEAR(shot.pixels.at((y * 480 + x) * 4), 100, 4) << button;
    }
    game.Run("tap @Top/Exchange\nwait 5\nexpect no object Frame/6/Button\nexpect state eTutorial");
    game.Run("tap @Top/CoinShop\nwait 5\nexpect state eTutorial");
    EXPECT_EQ(MainManager::GetInstance().m_eGameModeState, eMODE_STATE::eMAINGAME_MODE);
}

TEST(Tutorial, RenamingKeepsWholeCharactersAndNeedsAName) {
    PreparedGame game;
    game.Enter();
    // Opens a window, replaces the name, presses the given button and reports whether the window
    // closed. The pet's name carries over from one call to the next, so the order of the calls
    // below matters.
    const auto rename = [&](const std::string& typed, const std::string& button) {
        Ref<NameInputWindow> window = Templates::Instantiate<NameInputWindow>("Main/Component/NameInputWindow");
        window->SetPetModelManager(game.Pet());
        // The window comes in as a parameter and not as a capture: the lambda object is gone at
        // the end of this statement, while the coroutine runs on and would read a dead capture.
        window->StartTask([](NameInputWindow& open) -> Task {
            for (;; co_await NextFrame()) open.ExecUpdate();
        }(*window));
        // The loop after this wait empties the field one key press per frame, so that the typed
        // text stands alone.
        game.Wait(10);
        while (!game.Find<NameEntry>()->Name().empty()) game.Run("key backspace\nwait 1");
        game.Type(typed);
        game.Run("key enter\nwait 2\ntour rename\ntap @Frame/" + button + "\nwait 10");
        // Has to be read before Destroy, after which the window can no longer be asked.
        const bool hasClosed = window->isEnd();
        window.Destroy();
        game.Wait();
        return hasClosed;
    };
    EXPECT_TRUE(rename("abcdefg🐶", "Yes"));
    // Seven letters fit and the emoji after them is dropped whole, with none of its bytes left in
    // the name.
    EXPECT_EQ(game.Pet().GetPetName(), "abcdefg");
    EXPECT_TRUE(rename("Mo🐶chi♡\tご", "Yes")) << "letters that the fonts cannot draw are left out as they are typed";
    EXPECT_EQ(game.Pet().GetPetName(), "Mochiご");
    EXPECT_TRUE(rename("Rex", "No"));
    EXPECT_FALSE(rename("🐶", "Yes")) << "which may leave no name";
    // Still the name from the second call: "Rex" was cancelled, and the emoji alone left an empty
    // field that Yes did not accept.
    EXPECT_EQ(game.Pet().GetPetName(), "Mochiご");
}

TEST(Tutorial, ABalloonFitsItsTextPointsInwardsAndFadesAway) {
    PreparedGame game;
    const auto balloon = Templates::Instantiate<TutorialArrowWindow>("Main/Component/TutorialArrowWindow");
    const Ref<Sprite> frame = balloon->Owner().Find("Balloon")->Get<Sprite>();
    const auto target = Templates::Instantiate<Sprite>("Widgets/CloseButton");
    target->SetPosition({200, 30});
    balloon->SetPosition({0, 100}, {target}, true);
    balloon->SetText("ab\nいぬとねこ");
    // Width follows the longest line and height the number of lines. The five kana count as two
    // columns each, giving 10 * 12 + 45 = 165 wide, and two lines give 76 high.
    EXPECT_EQ(frame->Size(), Vec2(10 * 12 + 45, 2 * 38));
    const Ref<Sprite> arrow = game.FindObject("GuideArrow").value().sprite;
    // The arrow stands 56 short of the target on the side towards the middle of the screen, level
    // with it, and is turned round by 180 degrees.
    EXPECT_EQ(arrow->Position(), Vec2(200 - 56, 30));
    EXPECT_EQ(arrow->Rotation(), 180);
    balloon->SetText(std::string(60, 'w'));
    // By the same sum 60 letters would need 60 * 12 + 45 = 765, which is wider than the screen, so
    // the width stops at 478.
    EXPECT_FLOAT_EQ(frame->Size().x, 478);

    balloon->AlphaOutMode();
    game.Wait(216);
    balloon->SetArrowsAlpha(1);
    // Full opacity was asked for in the middle of the fade, yet the arrow shows about half: the
    // balloon's fade still weighs on it.
    EXPECT_NEAR(arrow->Alpha(), 0.5f, 0.02f);
    game.Wait(45);
    // Gone by itself within 216 + 45 = 261 frames of the start of the fade.
    EXPECT_FALSE(balloon);
}

TEST(Tutorial, TheFirstStrokeLessonMakesOneMoreTimedLeadDue) {
    Driver game;
    game.Run("include parts/choose-dog.play\ninclude parts/name-dog.play\ninclude parts/notices.play");
    game.Run("include parts/tutorial-stroke.play");
    const Global& player = Global::GetInstance();
    // Compared as a pair so that a failure prints both counts.
    EXPECT_EQ(std::pair(player.m_StrokeLimitCount, player.m_StrokeLimitTimerCount), std::pair(0, 13));
}

/// A first run that ends in the guided walk plays the stroke lesson again at the next start. The lesson tops the leads
/// up to the table's, so it must keep what the login box gave meanwhile, and a stroke alone then ends it.
TEST(Tutorial, AReplayedStrokeLessonKeepsTheLeadsThatWereShown) {
    struct Case {
        const char* name;
        bool isKilled;
    };
    for (const Case& ending : {Case{"a quit in the guided walk", false}, Case{"a kill in the guided walk", true}}) {
        SCOPED_TRACE(ending.name);
        Driver::Options options;
        // A new folder for each ending keeps the second case from finding the first one's player.
        options.settings.dataFolder = Driver::ScratchFolder();
        ASSERT_NO_THROW(Driver::InOwnProcess([&] {
            Driver game(options);
            game.Run("include parts/choose-dog.play\ninclude parts/name-dog.play\ninclude parts/notices.play");
            game.Run("include parts/tutorial-stroke.play\nuntil object Push\nexpect leads 4");
            // Leaves without running destructors, so nothing that the game would do on closing can
            // help to save. The success code keeps the parent from taking this for a failure.
            if (ending.isKilled) std::_Exit(EXIT_SUCCESS);
        }));

        // The second process starts ten minutes later with the same folder, which is how it finds
        // the player of the first.
        options.clock = options.clock.AddMinutes(10);
        ASSERT_NO_THROW(Driver::InOwnProcess([&] {
            Driver game(options);
            game.Run("include parts/read-news.play\nuntil object LoginBonus/Frame\nwait 20\ntap @Frame/0\nwait 120");
            const int shown = Global::GetInstance().TotalLife();
            // Without a gift the count would still be 4 and the checks below would prove nothing.
            // It throws because a failed expectation inside the other process would not be counted
            // in this one.
            if (shown <= 4) throw DriverError("the login box gave no leads");
            game.Run("tap @Frame/Close\ninclude parts/wake-up.play\nuntil object CirclingHand\nwait 120");
            // Checked once when the lesson has begun again, and once more after the stroke and the
            // walk button have ended it.
            game.Run(fmt::format("expect leads {}", shown));
            game.Run(
                "drag 240 0 -80 40 -120 -40 -120 40 -120 -40 -120 40 -120 -40 -120 40 -120 -40 -120 40 -120\n"
                "wait 60\ntap @Walk\nuntil state eTutorialMaze");
            game.Run(fmt::format("expect leads {}", shown));
        }));
    }
}

TEST(Tutorial, TheButtonsOfTheLessonsClick) {
    Driver game;
    game.Run("include parts/choose-dog.play\ninclude parts/name-dog.play\ninclude parts/notices.play");
    // Taking the sounds also clears them, so the next check hears nothing from before the step it
    // is about.
    game.TakeSounds();
    game.Run("include parts/tutorial-stroke.play");
    EXPECT_THAT(game.TakeSounds(), testing::Contains("TOUCH_YES")) << "the walk button";

    game.Run(R"(include parts/tutorial-walk.play
        until object GuideArrow
        wait 60
        tap -177 -328
        until state eMeal
        wait 60
        drag 30 0 -254 0 -60
        until object GuideArrow)");
    // Emptied again right before the tap, since the walk and the meal have made sounds of their
    // own.
    game.TakeSounds();
    game.Run("tap 186 -358\nuntil state eMainManu");
    EXPECT_THAT(game.TakeSounds(), testing::Contains("TOUCH_YES")) << "the way home from the kitchen";

    game.Run("until object GuideArrow\nwait 60");
    game.TakeSounds();
    game.Run("tap 180 238\nuntil object TutoialGameCenterWindow/Page");
    EXPECT_THAT(game.TakeSounds(), testing::Contains("TOUCH_YES")) << "the arcade button";
}

class DecorationHelp : public testing::TestWithParam<const char*> {};

TEST_P(DecorationHelp, ScrollsDownToItsButton) {
    PreparedGame game({.options{.settings{.language = GetParam()}}});
    const auto page = Templates::Instantiate<TutorialLayoutWindow>("Main/Component/TutorialLayoutWindow");
    // Nothing else drives this window, so the task calls MoveWindow each frame; the drag below
    // needs that to scroll the page.
    page->StartTask([](TutorialLayoutWindow& open) -> Task {
        for (;; co_await NextFrame()) open.MoveWindow();
    }(*page));
    // The button must be missing at first, so that finding it after the drag proves that the page
    // has scrolled.
    game.Run("tour decoration-help\nexpect no object Page/Enter\nexpect no object TutorialLayoutWindow/Back");
    game.Run("drag 20 0 -300 0 300\nexpect object Page/Enter\ntour decoration-help-end");
}

TEST(Tutorial, TheDecorationHelpShowsThePlayersOwnPet) {
    PreparedGame game({.breed = kCat});
    Templates::Instantiate<TutorialLayoutWindow>("Main/Component/TutorialLayoutWindow");
    game.Wait(1);
    // The breed's number serves as the frame number of the picture too.
    EXPECT_EQ(game.FindObject("Page/Pet").value().sprite->Frame(), kCat);
}

// Names the cases by language, so they end in "en" and "ja" and not in an index.
INSTANTIATE_TEST_SUITE_P(Tutorial, DecorationHelp, testing::Values("en", "ja"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace fluffin
