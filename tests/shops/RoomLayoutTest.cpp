/*
 * Visits the room layout screen of a started game to place furniture, sort the won list and draw
 * from the capsule machine. LayoutVisit enters the screen when it is built and offers the steps of
 * a draw, which go in this order: pay, pull the lever, wait for the prize message. Results are
 * read from the player's lists and from the models in the room, where a Ref that has become empty
 * shows that a model was replaced.
 */
#include <gtest/gtest.h>

#include <set>

#include "frame/Global.h"
#include "frame/data/CommonPetData.h"
#include "hud/prizes/MagicaFuniture.h"
#include "shops/room/GachaponMachine.h"
#include "shops/room/GahcaCushionBall.h"
#include "shops/room/RoomLayoutManager.h"
#include "support/PreparedGame.h"
#include "texts/Text.h"

namespace fluffin {
namespace {

// Serves as the index in the owner list, the number in the object's name and the id stored in the
// layout.
constexpr int kLastPiece = 35;
// The last of the six layout points, as an index into m_SettingFunitureID.
constexpr int kPlantPoint = 5;
constexpr Vec2 kLeverKnob{177, -73};
// The balls' positions must stay inside this circle.
constexpr Vec2 kDrumCentre{0, 110};
constexpr float kDrumRadius = 140;

class LayoutVisit : public PreparedGame {
public:
    explicit LayoutVisit(const SavedGame& save) : PreparedGame(save) {
        Enter(eGameState::eLayoutChange);
        Wait(30);
    }

    // A positive distance pulls down: 90 takes the knob from y -73 to -163. A negative one pushes
    // it up.
    void PullLever(float distance) { Drag(10, {kLeverKnob, kLeverKnob - Vec2(0, distance)}); }

    void PayAndWaitForMachine(const std::string& price) {
        Run("tap @RoomLayoutWindow/Gacha\nwait 20\ntour gacha-prices");
        TapObject(price);
        Run("until object Lever\nwait 90\ntour gacha-machine");
    }

    // Comes after a pull that was long enough, since it first waits for the lever to go away.
    void WaitForPrizeMessage() {
        Run("until no object Lever\nwait 110\ntour gacha-capsule");
        // The prize window does not exist on the first frames, so it is looked up before it is
        // asked.
        Until([&] { return Find<MagicaFuniture>() && Find<MagicaFuniture>()->isEndAction(); });
        Run("wait 10\ntour gacha-prize");
    }

    std::vector<Vec2> BallsInDrum() const {
        std::vector<Vec2> places;
        for (const auto& ball : All<GachaponBall>()) {
            // The prize capsule is a GachaponBall too and is left out. The order is kept, as the
            // tumbling test compares balls by index.
            if (!ball.As<GahcaCushionBall>()) places.emplace_back(ball->Owner().Position());
        }
        return places;
    }

    /// The won list's pieces, as they are read.
    std::vector<std::string> WonOrder() const {
        std::vector<Seen> seen = Visible();
        std::erase_if(seen, [](const Seen& one) { return !one.sprite->Owner().Name().starts_with("Piece"); });
        // The y axis points up, so it is negated to put the top row first: (60, 100) is read
        // before (-60, -20), and within a row the smaller x comes first.
        std::ranges::sort(seen, {}, [](const Seen& one) { return std::pair(-one.rect.y, one.rect.x); });
        std::vector<std::string> names;
        for (const Seen& one : seen) names.push_back(one.sprite->Owner().Name());
        return names;
    }
};

// The Ref does not keep the model alive. It turns false once another piece takes the point.
Ref<Object> ModelAt(int point) {
    return MainManager::GetInstance().m_RoomLayoutManager->ModelAt(point);
}

class RoomLayoutIn : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Language, RoomLayoutIn, testing::Values("en", "ja"));

TEST_P(RoomLayoutIn, ADrawnPieceIsPlacedAndStillThereAfterARestart) {
    // 450 coins pay for exactly one draw, so the purse is empty afterwards.
    SavedGame save{.breed = GetParam() == std::string("en") ? kDog : kCat, .coins = 450};
    save.options.settings = {.language = GetParam()};
    save.options.settings.dataFolder = Driver::ScratchFolder();
    Driver::InOwnProcess([&] {
        LayoutVisit game(save);
        game.TourShot("layout-catalogue");
        game.PayAndWaitForMachine("Frame/Coins");
        game.PullLever(90);
        game.Run("wait 70\ntour gacha-turning\nwait 170\ntour gacha-dropped");
        game.WaitForPrizeMessage();
        game.Run("tap @Message/Ok\nuntil object Frame/Coins\nwait 30\ntap @Frame/Close\nwait 20\ntap @WonTab");
        // The history holds the id of the piece just drawn, which is also the number in its name.
        game.TapObject(fmt::format("Won/Piece{}", game.Player().m_LOtteryFunitureHistory));
        game.Run("tap @RoomLayoutWindow/Enter\nuntil state eMainManu\nwait 60\ntour layout-placed");
    });

    save.options.clock = save.options.clock.AddMinutes(10);
    // A plain Driver gets only the options, not the coins or the breed, so the furniture checked
    // below must have been read from the folder.
    Driver game(save.options);
    const Global& player = Global::GetInstance();
    EXPECT_EQ(player.Coin, 0);
    ASSERT_EQ(player.m_GetFunitureList.size(), 1);
    const FurnitureInfo& won =
        CommonPetData::getInstance().m_FurnitureData.m_Furintures.at(player.m_GetFunitureList[0]);
    EXPECT_EQ(player.m_SettingFunitureID.at(won.m_LayoutPoint), won.m_ID);
    EXPECT_TRUE(won.m_ModelPath.ends_with(ModelAt(won.m_LayoutPoint)->Name()));
}

TEST_P(RoomLayoutIn, TheWonListSortsThreeWaysAndSkipsUnknownIds) {
    // No piece has the id 99, so five ids give four rows.
    SavedGame save{.adjust = [](Global& player, auto&) { player.m_GetFunitureList = {13, 99, 11, 18, 7}; }};
    save.options.settings.language = GetParam();
    LayoutVisit game(save);
    game.Run("tap @WonTab\ntour layout-won");
    using Order = std::vector<std::string>;
    // Each order is read before the tap that leads to the next. The first is the stored list
    // backwards, the second goes by id and the last is the stored list itself.
    for (const Order& order :
         {Order{"Piece7", "Piece18", "Piece11", "Piece13"}, Order{"Piece7", "Piece11", "Piece13", "Piece18"},
          Order{"Piece18", "Piece7", "Piece13", "Piece11"}, Order{"Piece13", "Piece11", "Piece18", "Piece7"}}) {
        EXPECT_EQ(game.WonOrder(), order);
        game.TapObject("Sort");
    }
}

TEST(RoomLayout, TheLastPieceOfTheCatalogueCanBePlaced) {
    LayoutVisit game({.adjust = [](Global& player, auto&) { player.m_FunitureOwnerList.at(kLastPiece) = true; }});
    const Ref<Object> oldPlant = ModelAt(kPlantPoint);
    const Ref<Object> walls = ModelAt(0);
    // The first drag ends on the close button.
    game.Run("drag 20 0 0 0 -375\nwait 30\ndrag 20 0 -300 0 200\nwait 60\ndrag 20 0 -300 0 200\nwait 60");
    game.Run("tap @Piece35\ntour layout-end");
    // Only the plant's point has changed, and its old model is gone while the walls are still the
    // same object.
    EXPECT_EQ(game.Player().m_SettingFunitureID, (std::vector{0, 1, 2, 3, 4, kLastPiece}));
    EXPECT_FALSE(oldPlant);
    EXPECT_TRUE(walls && ModelAt(kPlantPoint));

    // Piece 34 is not owned, so a tap leads to the charge window and point 4 keeps its piece.
    game.Run("tap @Piece34\nexpect mode eCHARGE_MODE\nwait 20\ntour layout-locked");
    EXPECT_EQ(game.Player().m_SettingFunitureID.at(4), 4);
}

TEST(RoomLayout, ASpecialReleaseDressesUpOnlyTheFirstSeries) {
    // The plant is a piece from another series, while the walls keep their first one.
    PreparedGame game({.adjust = [](Global& player, auto&) { player.m_SettingFunitureID.at(kPlantPoint) = 11; }});
    FurnitureInfo& special = CommonPetData::getInstance().m_FurnitureData.m_Furintures.at(18);
    special.m_isSpecialRelease = true;
    special.m_isSpecialReleaseEnddate = DateTime(2030, 1, 1);

    const Ref<Object> walls = ModelAt(0);
    const Ref<Object> plant = ModelAt(kPlantPoint);
    // The Refs above have to be taken before this call, which swaps the walls' model and must
    // leave the plant alone.
    game.Main().m_RoomLayoutManager->CheckSpecialFunitures();
    game.Enter(eGameState::eLayoutChange);
    game.Wait(30);
    EXPECT_FALSE(walls);
    EXPECT_TRUE(plant);

    game.Run("expect no text \"Natural Style\"\ntap \"Bonsai\"");
    // The layout stores the ordinary id 5, not the special piece's 18.
    EXPECT_EQ(game.Player().m_SettingFunitureID.at(kPlantPoint), 5);
}

TEST(RoomLayout, TheFirstVisitOpensTheHelpPage) {
    LayoutVisit game({.hasSeenLessons = false});
    // On the first visit the page has no Back button and must be read to its end. Opened by the
    // Help button later, it has one.
    game.Run("expect no object TutorialLayoutWindow/Back\ndrag 20 0 -350 0 350\ntap @Page/Enter");
    EXPECT_TRUE(game.Player().IsFirstTimeTutorial(Global::LAYOUT_TUTORIAL));
    game.Run("tap @RoomLayoutWindow/Help\nwait 2\ntap @TutorialLayoutWindow/Back\nexpect no object Page");
}

TEST(CapsuleMachine, RefusesAShortPurse) {
    // One short of each price: a draw costs 450 coins or 3 leads.
    LayoutVisit game({.coins = 449, .leads = 2});
    game.Run("tap @RoomLayoutWindow/Gacha\nwait 20");
    for (const char* price : {"GachaWindowManager/Frame/Coins", "GachaWindowManager/Frame/Leads"}) {
        game.TapObject(price);
        game.Run("expect mode eCHARGE_MODE\nwait 20\ntap @ChargeWindow/Message/Yes\nuntil mode eMAINGAME_MODE 60");
    }
    game.Run("expect coins 449\nexpect leads 2");
    EXPECT_TRUE(game.Player().m_GetFunitureList.empty());
}

TEST(CapsuleMachine, AFullPullTumblesTheBallsInsideTheDrum) {
    LayoutVisit game({.leads = 1, .adjust = [](Global& player, auto&) { player.AddLife = 5; }});
    game.PayAndWaitForMachine("Frame/Leads");
    EXPECT_EQ(game.Player().Life, 0);
    // The price of 3 uses up Life first and takes the rest from AddLife: 1 + 5 becomes 0 + 3.
    EXPECT_EQ(game.Player().AddLife, 3);

    game.TakeSounds();
    // 55 units are too short and a push upwards does not count, so neither makes a sound. The 65
    // units further down are enough.
    game.PullLever(55);
    game.Wait(20);
    game.PullLever(-90);
    EXPECT_TRUE(game.TakeSounds().empty());

    const std::vector<Vec2> atRest = game.BallsInDrum();
    ASSERT_EQ(atRest.size(), 20);
    game.PullLever(65);
    std::set<int> tumbled;
    for (int frame = 0; frame < 270; ++frame) {
        game.Wait();
        const std::vector<Vec2> balls = game.BallsInDrum();
        for (int ball = 0; ball < std::ssize(balls); ++ball) {
            ASSERT_LT(glm::distance(balls[ball], kDrumCentre), kDrumRadius);
            // Measured from where the ball lay at rest, and the set counts each ball once however
            // often it flies.
            if (glm::distance(balls[ball], atRest[ball]) > 60) tumbled.insert(ball);
        }
    }
    EXPECT_GE(tumbled.size(), 15);
    const auto capsule = game.Find<GahcaCushionBall>()->Get<Sprite>();
    EXPECT_EQ(capsule->Position(), Vec2(0, -300));
    // The capsule's pictures start at frame 24, in the order of the ball index.
    EXPECT_EQ(capsule->Frame(), 24 + game.Find<GachaponMachine>()->GetBallIndex());
}

TEST(CapsuleMachine, GoesOnWhenThePrizeLandedBehindTheCurrencyWindow) {
    LayoutVisit game({});
    game.PayAndWaitForMachine("Frame/Coins");
    game.PullLever(90);
    game.WaitForPrizeMessage();
    game.TapObject("Message/Ok");
    // Opens the currency window while the piece is still on its way. Once that window is closed,
    // the price window must come back.
    game.Main().LeadBuyMode();
    game.Until([&] { return !game.Find<MagicaFuniture>(); });
    game.Run("tap @ChargeWindow/Message/Yes\nuntil object GachaWindowManager/Frame 120");
}

}  // namespace

}  // namespace fluffin
