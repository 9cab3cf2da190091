/*
 * Checks the rules behind the walk without playing it: how mazes are carved and opened, which
 * routes they have, and where items, gifts and viruses are laid. Walls are 1 while they stand and
 * 0 once opened, so a sum counts them, and MazeRoutes lists the ways between two chips. Where
 * chance decides, a test either runs many seeds and checks each layout, or draws thousands of
 * times and compares the share with the table's rate.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "frame/PlayerFixture.h"
#include "frame/consts/Maze.h"
#include "frame/data/CommonPetData.h"
#include "online/notices/InfomationWindow.h"
#include "walk/rules/ChipsReader.h"
#include "walk/rules/ItemLayout.h"
#include "walk/rules/ItemStages.h"
#include "walk/rules/Maze.h"
#include "walk/rules/MazeRoutes.h"

namespace fluffin {
namespace {

using enum Consts::eItemCode;
using testing::Contains;
using testing::ElementsAre;

class MazeRulesTest : public PlayerFixture {
protected:
    MazeRulesTest() { Global::GetInstance().FirstGameInit(); }

    int StandingWalls() const {
        return std::reduce(maze.m_TopWall.begin(), maze.m_TopWall.end()) +
               std::reduce(maze.m_LeftWall.begin(), maze.m_LeftWall.end());
    }

    // With all 70 + 73 walls standing, joining 63 chips so that one way leads to each takes 62
    // openings, which leaves 81.
    static constexpr int kWallsOfAPerfectMaze = 70 + 73 - 62;
    Maze maze{Consts::MAP_WIDTH, Consts::MAP_HEIGHT};
};

TEST_F(MazeRulesTest, ACarvedMazeHasOneWayToEveryChip) {
    for (int run = 0; run < 20; ++run) {
        maze.Display();
        ASSERT_EQ(maze.m_TopWall.size(), 70);
        ASSERT_EQ(maze.m_LeftWall.size(), 73);
        EXPECT_EQ(StandingWalls(), kWallsOfAPerfectMaze);
        for (int chip = 1; chip < Consts::MAP_CHIP_MAX; ++chip) ASSERT_EQ(MazeRoutes(maze, 0, chip).All().size(), 1);
    }
}

TEST(ChipsReader, TakesEightNumbersOfEachCountedRow) {
    ChipsReader reader;
    // The leading 2 counts the rows, so 7,7 is not read. The first row loses its ninth number; the
    // second has an x that is passed over and gives seven numbers, which makes 15 in all.
    reader.Parse("2\n1,0,0,0,0,0,0,1,9\n1,x,1,1,1,1,1,0\n7,7\n");
    EXPECT_THAT(reader.m_Numbers, ElementsAre(1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0));
}

TEST(Chips, ABoundaryBelongsToTheChipRightOfIt) {
    for (int chip = 0; chip < Consts::MAP_CHIP_MAX; ++chip) EXPECT_EQ(NowNumberGet(ChipCentre(chip)), chip);
    EXPECT_EQ(NowNumberGet({-160, 160}), 1);
}

TEST_F(MazeRulesTest, RemovingWallsEndsWhenTheMiddleIsBare) {
    maze.Display();
    std::ranges::fill(maze.m_TopWall, 1);
    std::ranges::fill(maze.m_LeftWall, 1);
    constexpr int kRemovable = 5 * 4 + 6 * 3;
    // There are 38 walls to take, so the count falls from 143 to 105 and the last five calls must
    // change nothing.
    for (int removal = 1; removal <= kRemovable + 5; ++removal) {
        maze.RemoveInnerWall();
        ASSERT_EQ(StandingWalls(), 70 + 73 - std::min(removal, kRemovable));
    }
}

TEST_F(MazeRulesTest, TheTutorialsMazeHasOneRoute) {
    const ItemLayout layout = ItemLayout::Tutorial(maze, false);
    EXPECT_THAT(maze.GetStartInOrderList(), ElementsAre(56));
    EXPECT_THAT(maze.GetGoalInOrderList(), ElementsAre(0, 4));
    EXPECT_THAT(maze.i_GetSanpoWallCheck(), ElementsAre(19, 25, 46));
    EXPECT_THAT(MazeRoutes(maze, layout.m_Start, layout.m_Goal).All(),
                ElementsAre(Chips{56, 49, 42, 43, 50, 57, 58, 51, 52, 59, 60, 61, 62, 55, 48, 41,
                                  40, 39, 38, 45, 44, 37, 36, 35, 28, 21, 14, 7,  8,  1,  0}));

    // The list of left walls has one more entry in a row than there are chips, hence the chip's
    // row is added: 57 + 8 = 65 is the wall between 56 and 57. Opening it skips 49, 42, 43 and 50,
    // so the shorter route has 27 chips against 31.
    maze.m_LeftWall.at(57 + 57 / 7) = 0;
    const MazeRoutes withShortcut(maze, layout.m_Start, layout.m_Goal);
    EXPECT_THAT(withShortcut.i_RootSearch(), ElementsAre(49, 42, 43, 50));
    EXPECT_EQ(withShortcut.i_SameRootChecker().size(), 31);
}

TEST_F(MazeRulesTest, EveryMazeOffersAChoiceAndHoldsItsItems) {
    constexpr int kSeeds = 2000;
    int viruses = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding before the maze is made lets a failing seed from the trace be repeated.
        Random::Seed(seed);
        maze = Maze(Consts::MAP_WIDTH, Consts::MAP_HEIGHT);
        const int round = seed % kRoundCount;
        const bool isCampaign = seed % 2 == 0;
        // Remainders by different numbers mix the cases: seed 6 has a campaign and a cat, seed 7
        // has neither.
        const bool isCat = seed % 5 < 2;
        // Here 0, 1 and 2 are the rounds of the fish, the step item and the diamond, which the
        // counts below check.
        const ItemLayout layout = ItemLayout::Draw(maze, round, {0, 1, isCampaign, isCampaign, 2}, isCat);
        const auto count = [&](eItemCode code) { return std::ranges::count(layout.myNumbers, code); };
        const MazeRoutes routes(maze, layout.m_Start, layout.m_Goal);
        const auto isOnARoute = [&](int chip) { return testing::Value(routes.All(), Contains(Contains(chip))); };

        ASSERT_GE(routes.All().size(), 2);
        // Each wall opened beyond a perfect maze closes a loop; two of them leave 79 walls and
        // give the choice of routes.
        ASSERT_EQ(StandingWalls(), kWallsOfAPerfectMaze - 2);
        ASSERT_EQ(layout.myNumbers.at(layout.m_Start), eITEM_START);
        ASSERT_EQ(layout.myNumbers.at(layout.m_Goal), eITEM_GOAL);
        ASSERT_TRUE(layout.m_Start >= kBottomRowStart && layout.m_Goal < Consts::MAP_WIDTH);
        ASSERT_TRUE(maze.isDeadEnd(layout.m_Start) || maze.GetStartInOrderList().empty());
        ASSERT_TRUE(maze.isDeadEnd(layout.m_Goal) || maze.GetGoalInOrderList().empty());
        ASSERT_EQ(count(eITEM_BIGCOIN), isCampaign ? 4 : 2);
        ASSERT_EQ(count(eITEM_MEGACOIN), isCampaign ? 2 : 1);
        ASSERT_EQ(count(eITEM_FISH), round == 0);
        ASSERT_EQ(count(NowStepItemCode()), round == 1);
        ASSERT_EQ(count(eITEM_DIAMOND), round == 2 && isCampaign);
        if (round == 1) {
            ASSERT_TRUE(isOnARoute(std::ranges::find(layout.myNumbers, NowStepItemCode()) - layout.myNumbers.begin()));
        }

        const ItemInfo& gift = layout.m_Gift.Info();
        ASSERT_TRUE(gift.isFor(isCat) && gift.m_DropRate > 0 && !gift.m_isNotforSale);
        // The gift and the virus are kept beside the codes, so their chips are empty there, two in
        // all when there is a virus.
        ASSERT_EQ(layout.myNumbers.at(layout.m_GiftChip), eITEM_NONE);
        if (layout.m_VirusChip == kNoChip) continue;
        ++viruses;
        ASSERT_EQ(count(eITEM_NONE), 2);
        ASSERT_EQ(layout.myNumbers.at(layout.m_VirusChip), eITEM_NONE);
        ASSERT_TRUE(isOnARoute(layout.m_VirusChip) || maze.isDeadEnd(layout.m_VirusChip));
        // At least one route must avoid the virus, so that the goal can be reached unhurt.
        ASSERT_FALSE(testing::Value(routes.All(), testing::Each(Contains(layout.m_VirusChip))));
    }
    EXPECT_NEAR(100.0 * viruses / kSeeds, CommonPetData::getInstance().m_PetGlowData.m_VirusInfo.MazeDropPer, 4);
}

TEST_F(MazeRulesTest, TheFishComesByTheCoinBandAndBringsSomethingOnSale) {
    const MazeDetailInfo& table = WalkTable();
    const std::pair<int, int> coinsAndRates[] = {{table.m_FishingPlanMinGoldRate, table.m_FishingPlanMinRate},
                                                 {table.m_FishingPlanMinGoldRate + 1, table.m_FishingPlanNormalRate},
                                                 {table.m_FishingPlanMaxGoldRate, table.m_FishingPlanMaxRate}};
    constexpr int kWalks = 40000;
    int poorerWorth = std::numeric_limits<int>::max();
    for (const auto& [coins, rate] : coinsAndRates) {
        Global::GetInstance().Coin = coins;
        int fish = 0;
        int worth = 0;
        for (int walk = 0; walk < kWalks; ++walk) {
            ItemStages stages;
            stages.SetWeekDayFlagment(Clock::Now());
            fish += stages.m_FishingPopStageNum != ItemStages::kNoRound;
            const ItemInfo& prize = Prize::i_FishingGameLottery(true, coins).Info();
            ASSERT_TRUE(prize.isFor(true) && prize.isSoldForCoins());
            worth += prize.m_ValuePrice;
        }
        // A table rate of 5 would come as 6 walks in 100, hence the 1 added. With 40000 walks the
        // standard deviation is at most 0.25 points, well inside 0.6.
        EXPECT_NEAR(100.0 * fish / kWalks, rate + 1, 0.6);
        // The richer the player, the cheaper the prizes: each sum must be below the one before,
        // which exchange hands back while storing the new. The first is compared with the greatest
        // int.
        EXPECT_LT(worth, std::exchange(poorerWorth, worth));
    }
}

TEST_F(MazeRulesTest, CampaignsGoByTheWeekdayAndStepItemsByTheStock) {
    InfomationData& notice = InfomationWindow::m_InfomationsList.emplace_back();
    notice.m_StartDate = {2026, 5, 1};
    notice.m_EndDate = {2026, 6, 1};
    notice.m_CoinDoubleWeekInfo.m_Week = WEDNES_DAY;
    notice.m_DiamondPopWeekInfo.m_Week = THURS_DAY;
    InfomationWindow::m_isLoad = true;

    ItemStages stages;
    // 6 May 2026 is a Wednesday and the next day a Thursday, both within the notice's dates.
    stages.SetWeekDayFlagment({2026, 5, 6});
    EXPECT_TRUE(stages.m_isCoinPop && !stages.m_isDaiaPop);
    stages.SetWeekDayFlagment({2026, 5, 7});
    EXPECT_TRUE(!stages.m_isCoinPop && stages.m_isDaiaPop);

    stages.SetSpecialItem();
    EXPECT_NE(stages.m_StepItemRoundNum, ItemStages::kNoRound);
    // A full stock leaves no round for the step item, and the same object must drop the round it
    // drew before.
    Global::GetInstance().SetStepItemNum(WalkTable().m_StepItemGETTING_MAX);
    stages.SetSpecialItem();
    EXPECT_EQ(stages.m_StepItemRoundNum, ItemStages::kNoRound);
}

}  // namespace

}  // namespace fluffin
