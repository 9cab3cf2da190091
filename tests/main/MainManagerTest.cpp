/*
 * Checks the main loop's shared parts: timed leads, advertisement rewards, changes of state, the
 * fitting of the picture to the screen, and the dialogs with their buttons. The lead tests move a
 * controlled clock and ask the player's data directly. The dialog tests call the windows' own step
 * methods once per frame, as those return true when they are done, and send touches between the
 * calls. Exact frame counts and sound lists are expected, so anything left over from the title has
 * to be cleared first.
 */
#include <gmock/gmock.h>

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/MainResourceManager.h"
#include "frame/SceneManager.h"
#include "frame/consts/Screen.h"
#include "frame/data/CommonPetData.h"
#include "frame/ui/CommonWindow.h"
#include "frame/ui/ScroolBar.h"
#include "frame/ui/YesNoJudgeWindow.h"
#include "frame/ui/buttons/SpriteButton.h"
#include "home/UserInterface.h"
#include "online/ads/AdsManager.h"
#include "online/backend/MyMobileBackEnd.h"
#include "pet/PetModelManager.h"
#include "platform/graphics/Texture.h"
#include "platform/net/Http.h"
#include "support/PreparedGame.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using testing::ElementsAre;

/// The frames that a step takes to report that it is done.
int FramesOf(Driver& game, const std::function<bool()>& step) {
    // Starts at 1 because the first call of the step counts as a frame: a step that is done on its
    // fifth call waits four times and gives 5. One that never ends gives kPatience, so the caller
    // sees a wrong number and does not hang.
    int frames = 1;
    for (; !step() && frames < Driver::kPatience; ++frames) game.Wait();
    return frames;
}

TEST(StrokeLeads, ComeByServerTimeWhateverTheDevicesZone) {
    PreparedGame game({.leads = 2});
    Global& player = game.Player();
    const int minutes = CommonPetData::getInstance().m_PetGlowData.m_LeadRecoverySpaceMinuteTime;

    EXPECT_TRUE(player.StrokeRecoveryLife());
    // Leaves 309 seconds of the interval, which is 5 minutes and 9 seconds; the parts are written
    // without leading zeros.
    Clock::Advance(TimeSpan::FromSeconds(minutes * 60 - 309));
    EXPECT_EQ(player.GetNextStrokeTime(), "0:5:9");
    EXPECT_FALSE(player.StrokeRecoveryLife());

    Clock::Advance(TimeSpan::FromSeconds(309));
    // A countdown that has run out is written with two digits each, unlike a running one.
    EXPECT_EQ(player.GetNextStrokeTime(), "00:00:00");
    EXPECT_TRUE(player.CheckStrokeRecoveryLife());
    player.Life = 5;
    // The interval is over, but a player with 5 leads gets none.
    EXPECT_FALSE(player.StrokeRecoveryLife());
    player.Life = 4;
    // The two methods do not answer alike: right after this false, StrokeRecoveryLife still grants
    // a lead. One cannot stand in for the other.
    EXPECT_FALSE(player.CheckStrokeRecoveryLife());
    EXPECT_TRUE(player.StrokeRecoveryLife());

    player.m_StrokeLimitTimerCount = 0;
    Clock::Freeze({2026, 5, 4, 23, 59, 30});
    // With no timed leads left for the day, the countdown runs to midnight, here 30 seconds away.
    EXPECT_EQ(player.GetNextStrokeTime(), "0:0:30");
}

TEST(StrokeLeads, TwelveOnTheFirstDayThenNinetyNineButNoneWithoutTheServer) {
    PreparedGame game({.leads = 0});
    Global& player = game.Player();
    const auto interval =
        TimeSpan::FromMinutes(CommonPetData::getInstance().m_PetGlowData.m_LeadRecoverySpaceMinuteTime);
    // One lead at once and twelve by time: the first call is granted, the second is refused as no
    // time has passed, and then each of twelve intervals brings one.
    player.m_StrokeLimitCount = 1;
    player.m_StrokeLimitTimerCount = 12;

    EXPECT_TRUE(player.StrokeRecoveryLife());
    EXPECT_FALSE(player.StrokeRecoveryLife());
    for (int grant = 1; grant <= 12; ++grant) {
        Clock::Advance(interval);
        EXPECT_TRUE(player.StrokeRecoveryLife()) << grant;
    }
    Clock::Advance(interval);
    // A thirteenth interval has passed, but the timed leads of the day are used up.
    EXPECT_FALSE(player.CheckStrokeRecoveryLife());
    EXPECT_FALSE(player.StrokeRecoveryLife());

    Clock::Freeze(Clock::Now().Date().AddDays(1).AddHours(7));
    // The new day's count is filled in while the game runs, so a frame has to pass before it is
    // read.
    game.Wait();
    EXPECT_EQ(player.m_StrokeLimitTimerCount, 99);
    EXPECT_TRUE(player.StrokeRecoveryLife());

    // While the server's time is being measured anew, stroking earns nothing and spends nothing.
    Http::SetOffline(true);
    game.Run("pause\nresume\nwait 5");
    // The checks below mean something only while the time is unknown, so the test stops here if it
    // is not.
    ASSERT_FALSE(MyMobileBackEnd::isServerTimeGet());
    Clock::Advance(interval);
    EXPECT_FALSE(player.CheckStrokeRecoveryLife());
    EXPECT_FALSE(player.StrokeRecoveryLife());
    // The new day began with 99 and its one grant took 1; the refused calls without the server
    // took nothing.
    EXPECT_EQ(player.m_StrokeLimitTimerCount, 98);
}

TEST(AdReward, TheOutOfCoinsOfferPaysItsOwnAmountOnce) {
    PreparedGame game({.coins = 0, .leads = 0});
    const VideoAdsDataChunk& rewards = CommonPetData::getInstance().m_AdsDateChunk;

    game.Main().Click(StartupAd::eAD_CLICK::eCLOSE);
    // Set for one click. The second click below comes without setting it again and has to pay the
    // ordinary reward.
    game.Main().isNetworkAdCoinEmptyType = true;
    game.Main().Click(StartupAd::eAD_CLICK::eAD);
    EXPECT_EQ(game.Player().Coin, rewards.m_CoinEmptyGetNum);

    game.Player().Coin = 0;
    game.Main().Click(StartupAd::eAD_CLICK::eAD);
    // The ordinary reward may be coins or leads. Both stand at 0 before the click, so their sum is
    // the amount whichever was paid.
    EXPECT_EQ(game.Player().Coin + game.Player().TotalLife(), rewards.GetRewordValue(rewards.GetUseRewordType()));
}

TEST(AdReward, ACutInHoldsTheStateAndPaysOnlyForATap) {
    PreparedGame game({.coins = 0});
    // Closing goes first because the coins are not reset between the rounds: 0 after the close,
    // then 10 after the poster.
    for (const auto& [target, coins] : {std::pair{"AdClose", 0}, {"AdPoster", 10}}) {
        AdsManager::GetInstance().AdsPrint(true, ePrintType::ePrintType_CutIn, true);
        game.Main().AdsCutInMode();
        game.Run(fmt::format("wait 30\nexpect mode eCUTIN_ADS\ntap @{}\nuntil mode eMAINGAME_MODE 200", target));
        EXPECT_EQ(game.Player().Coin, coins);
    }
}

TEST(States, TheHelpTipsLeadBackHome) {
    PreparedGame game;
    game.Enter(eGameState::eHelpTips);
    game.Run("wait 60\ntour help-groups\ntap @HelpTipsManager/Close\nuntil state eMainManu 10\nwait 2");
    EXPECT_FALSE(game.FindText("基本ルール"));
}

TEST(States, EnteringOneLeavesNothingOfTheTitleBehind) {
    PreparedGame game;
    game.Enter(eGameState::eReserch);
    // The state recorded as the previous one is the home, although the game started at the title.
    EXPECT_EQ(game.Main().m_ePrevGameState, eGameState::eMainManu);
    game.Run("expect no object TitleBack\nexpect no text START\nexpect no text MyID\nexpect no object PetHouse");

    const float x = game.Pet().GetPosition().x;
    game.Key("D");
    EXPECT_GT(game.Pet().GetPosition().x, x);
}

TEST(Screen, IsLetterboxedAndStaysCoveredUntilItIsUncovered) {
    Driver game({.settings{.language = "en", .screenSize = {1080, 1920}}});
    game.Run("until text START");
    SceneManager& screen = SceneManager::GetInstance();
    const Rect viewport = screen.calcAspect(480, 800);
    // The width sets the scale, 1080 / 480 = 2.25, so the game is 1800 of 1920 high: a share of
    // 0.9375, with half of the remaining 120, or 0.03125, below and above.
    EXPECT_NEAR(viewport.y, 0.03125f, 1e-6);
    EXPECT_NEAR(viewport.height, 0.9375f, 1e-6);

    const auto isFinished = [&] { return screen.IsFinishFade(); };
    // Fading in covers the screen and fading out uncovers it: alpha ends at 1 here and at 0 below.
    screen.StartFadeIn();
    EXPECT_EQ(FramesOf(game, isFinished), 21);
    game.Wait(10);
    // The cover holds for ten frames after the fade has finished and waits for StartFadeOut.
    EXPECT_EQ(screen.FadeAlpha(), 1);
    screen.StartFadeOut(0.01f);
    EXPECT_NEAR(FramesOf(game, isFinished), 97, 1);
    EXPECT_EQ(screen.FadeAlpha(), 0);
}

/// A screen of another shape than the game's, given as width and height.
class ScreenShapes : public testing::TestWithParam<std::pair<int, int>> {};
// One screen is 240 taller than the game and the other 160 wider, so bars are tested both above
// and below and at the sides.
INSTANTIATE_TEST_SUITE_P(, ScreenShapes, testing::Values(std::pair(480, 1040), std::pair(640, 800)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

TEST_P(ScreenShapes, LayPaleBarsBesideTheGameAndAroundTheWindow) {
    const auto [width, height] = GetParam();
    Driver game({.settings{.language = "en", .screenSize = {width, height}}});
    game.Run("until text START\nwait 2");
    const Image shot = Image::Decode(Screen::CapturePng());
    // Pale means that the darkest of the three colours is at least 0xc0, or 192 of 255, so a
    // strong tint fails as well as a dark grey.
    const auto isPale = [&](int x, int y) {
        const uint8_t* pixel = &shot.pixels.at((static_cast<size_t>(y) * width + x) * 4);
        return std::min({pixel[0], pixel[1], pixel[2]}) >= 0xc0;
    };
    // The corners, and halfway across each bar.
    const int across = width > 480 ? (width - 480) / 4 : (height - 800) / 4;
    // For 480x1040 each bar is 120 high and the point is (240, 60); for 640x800 each is 80 wide
    // and it is (40, 400). The loop mirrors the point to reach the opposite bar.
    const std::pair<int, int> middle = width > 480 ? std::pair(across, height / 2) : std::pair(width / 2, across);
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(width - 1, height - 1), middle,
                               std::pair(width - 1 - middle.first, height - 1 - middle.second)}) {
        EXPECT_TRUE(isPale(x, y)) << "at " << x << ", " << y;
    }
    const Color margin = Screen::CurrentSettings().marginColor;
    // The same bound as for the pixels, on a scale of 0 to 1.
    EXPECT_GE(std::min({margin.r, margin.g, margin.b}), 0.75f);
}

class Dialogs : public testing::Test {
protected:
    // Hides the title's picture and drops the sounds made so far, so that tests can expect an
    // exact list of sounds.
    explicit Dialogs(const char* language = "en") : game({.settings{.language = language}}) {
        game.Run("until text START\nwait 2");
        game.FindObject("TitleBack")->sprite->SetVisible(false);
        game.TakeSounds();
    }

    Driver game;
};

class DialogsIn : public Dialogs, public testing::WithParamInterface<const char*> {
protected:
    // The parameter can be read this early because GetParam is static and does not need the
    // WithParamInterface base, which is constructed after Dialogs.
    DialogsIn() : Dialogs(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Languages, DialogsIn, testing::Values("en", "ja"));

TEST_P(DialogsIn, AButtonFiresOnReleaseWhereverThePressBegan) {
    const auto window = MainResourceManager::CreateComponent<YesNoJudgeWindow>("Main/Component/YesNoJudgeWindow");
    window->Initialize(Text(TID_MAIN_MENU_037), Text(TID_MAZE_003));
    // Each call enlarges the window by a step, so it has to be repeated until it returns true.
    EXPECT_EQ(FramesOf(game, [&] { return window->WindowAugMent(); }), 5);
    game.TourShot("dialog-question");
    const Ref<Sprite> no = game.FindObject("No")->sprite;

    game.Down({0, 300});
    // The right edge itself lies outside the button, so the tint must stay as it was.
    game.Move({no->WorldRect().Right(), no->Position().y});
    window->TouchRightButton();
    EXPECT_EQ(no->Tint(), Consts::DEFAULT_COLOR);
    game.Move(no->Position());
    // A finger resting on the button tints it but does not fire it; the release does, even though
    // the press began at (0, 300).
    EXPECT_FALSE(window->TouchRightButton());
    EXPECT_EQ(no->Tint(), Consts::TOUCH_COLOR);

    game.Up();
    EXPECT_FALSE(window->TouchLeftButton());
    EXPECT_TRUE(window->TouchRightButton());
    EXPECT_EQ(no->Tint(), Consts::DEFAULT_COLOR);
    // Exactly one sound for the whole gesture, so sliding onto the button is silent.
    EXPECT_THAT(game.TakeSounds(), ElementsAre("TOUCH_NO"));
    EXPECT_EQ(FramesOf(game, [&] { return window->WindowContract(); }), 5);
}

TEST_P(DialogsIn, TheCommonWindowShowsOnlyTheButtonsOfItsMode) {
    // Both rounds use the one window that the user interface owns, so the second has to undo what
    // the first has set.
    CommonWindow& window = *MainManager::GetInstance().m_UserInterface->m_CommonWindow;
    for (const bool isSingle : {true, false}) {
        window.SetAllVisible(true);
        isSingle ? window.SetSingleButtonMode() : window.SetDualButtonMode();
        isSingle ? window.TXT_HEART_EMPTY_SINGLE() : window.TXT_CONITNUE_QUES();
        // Takes the window back to its smallest size; otherwise the second round would find it
        // already open and not count five frames.
        window.WindowMinimumSizeSet();
        EXPECT_EQ(FramesOf(game, [&] { return window.WindowAugMent(); }), 5);
        EXPECT_EQ(game.FindObject("CommonWindow/Frame")->sprite->Size(), Vec2(448, 400));
        EXPECT_EQ(game.FindObject("Frame/Center").has_value(), isSingle);
        EXPECT_EQ(game.FindObject("Frame/Left").has_value(), !isSingle);
        game.TourShot(isSingle ? "dialog-single" : "dialog-dual");
    }
}

TEST_F(Dialogs, TheGripStaysOnItsTrack) {
    const auto bar = MainResourceManager::CreateComponent<ScroolBar>("Main/Component/ScroolBar");
    bar->Initalize({200, 50});
    const Rect track = game.FindObject("ScroolBar/Track")->sprite->WorldRect();
    const Ref<Sprite> grip = game.FindObject("ScroolBar/Grip")->sprite;
    // Values outside 0 to 1 are held at the ends: -0.5 puts the grip at the top and 2 at the
    // bottom, edge to edge with the track.
    bar->SetGripPosition(-0.5f);
    EXPECT_EQ(grip->WorldRect().Top(), track.Top());
    bar->SetGripPosition(2);
    EXPECT_EQ(grip->WorldRect().Bottom(), track.Bottom());
    EXPECT_EQ(grip->Position().x, 200);
}

TEST_F(Dialogs, ASpriteButtonIsLostOnceTheFingerLeavesIt) {
    using enum SpriteButton::eBUTTON_STATE;
    SpriteButton button(Templates::Instantiate<Sprite>("Widgets/Button"));
    // Sends one touch event per step and updates the button once after each. Points p1 to pn give
    // n + 1 states, the last of them for the release.
    const auto stroke = [&](const std::vector<Vec2>& points) {
        std::vector<SpriteButton::eBUTTON_STATE> states;
        for (size_t step = 0; step <= points.size(); ++step) {
            step == 0 ? game.Down(points[0]) : step < points.size() ? game.Move(points[step]) : game.Up();
            button.Update();
            states.push_back(button.State());
        }
        return states;
    };
    const Vec2 on{0, 0}, off{0, 200};
    EXPECT_THAT(stroke({on, on}), ElementsAre(DOWN, DOWN, UP));
    // Coming back does not revive the press: the button reports OUT_OF_RANGE once, then FREE, and
    // the release over it gives no UP.
    EXPECT_THAT(stroke({on, off, on}), ElementsAre(DOWN, OUT_OF_RANGE, FREE, FREE));
    // A press that began outside never takes hold, unlike with the buttons of YesNoJudgeWindow.
    EXPECT_THAT(stroke({off, on}), ElementsAre(FREE, FREE, FREE));
}

}  // namespace
}  // namespace fluffin
