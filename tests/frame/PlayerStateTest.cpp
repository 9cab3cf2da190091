/*
 * Checks the rules by which a player's state changes: payments, stocks, the daily change of games,
 * score lists, presents and furniture draws. Most tests freeze or advance the clock, call the
 * method that reacts to it, and then compare the player's public fields, so the clock has to be
 * set before the call. The fixture gives each of them a new player, a fixed start time and a
 * seeded random source. The last two tests need no player and look only at what follows from the
 * time.
 */
#include <algorithm>
#include <set>

#include "PlayerFixture.h"
#include "frame/ConvenienceVliable.h"
#include "frame/TimeManager.h"
#include "frame/consts/Items.h"
#include "frame/consts/MiniGames.h"
#include "frame/consts/Pets.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "frame/save/Save.h"

namespace fluffin {
namespace {

using PlayerState = PlayerFixture;
using enum Consts::eCarePresent;
using GameID = Consts::eMiniGameIDs;

TEST_F(PlayerState, FreeLeadsAreSpentFirstAndCodesOutsideTheTableAreIgnored) {
    player.AddLife = 3;
    // A new player has a Life of 1, so paying 2 takes that one first and then one of the three in
    // AddLife, which leaves 0 and 2.
    player.Pay({.leads = -2});
    EXPECT_EQ(std::pair(player.Life, player.AddLife), std::pair(0, 2));

    const std::vector<int> before = player.FoodItems;
    // The two codes just outside the table, one before the first row and one after the last.
    for (const int code : {-1, static_cast<int>(before.size())}) {
        player.AddItemNum(Consts::eItemTypes::eFOOD, code, 1);
        EXPECT_EQ(player.ItemOwnerShipNum(Consts::eItemTypes::eFOOD, code), 0);
    }
    EXPECT_EQ(player.FoodItems, before);
    player.AddItemNum(Consts::eItemTypes::eTOYS, 2, 3);
    EXPECT_EQ(player.ToysItems[2], 3);
}

TEST_F(PlayerState, APaymentAndWhatItIsForAreSavedInOneWrite) {
    const DateTime day(2026, 5, 6);
    player.Pay({.coins = 40, .leads = 2, .record = [day](Global& paid) { paid.m_StreakPaidDay = day; }});
    // A second Global shows what reached the file and not just what player holds. It starts from 1
    // coin and 1 lead, hence 1 + 40 and 1 + 2, and the day is there only if record ran before the
    // save.
    Global saved;
    Save::GetInstance().LoadGlobal(saved);
    EXPECT_EQ(std::tuple(saved.Coin, saved.Life, saved.m_StreakPaidDay), std::tuple(41, 3, day));
}

TEST_F(PlayerState, EachDayExchangesOneGameOfEachType) {
    const auto typeOf = [](GameID id) {
        return CommonPetData::getInstance().m_ItemMiniGameData.ItemList[ToInt(id)].m_GameType;
    };
    std::set<GameID> seen;
    for (int day = 0; day < 60; ++day) {
        const std::vector<GameID> before = player.m_EightGamesIDs;
        // Steps of 1, 2 and 3 days by turns, 120 days in all. A gap of several days still
        // exchanges one game of each type, not one for each day missed.
        Clock::Advance(TimeSpan::FromDays(1 + day % 3));
        player.CheckNextDate();

        const std::vector<GameID>& games = player.m_EightGamesIDs;
        std::vector<GameID> newcomers;
        // set_difference needs both lists sorted, which is why the order of the eight games
        // matters here as well as in the check below.
        std::ranges::set_difference(games, before, std::back_inserter(newcomers));
        ASSERT_TRUE(std::ranges::is_sorted(games));
        for (int type = 0; type < 4; ++type) {
            EXPECT_EQ(std::ranges::count(games, type, typeOf), 2);
            EXPECT_EQ(std::ranges::count(newcomers, type, typeOf), 1);
        }
        seen.insert(games.begin(), games.end());
    }
    EXPECT_EQ(seen.size(), 19u);

    // A new game on a release day, and a day change into one, both offer that day's newcomers.
    const auto offers = [&](GameID id) { return std::ranges::count(player.m_EightGamesIDs, id) == 1; };
    Clock::Freeze({2015, 11, 14, 12, 0, 0});
    // Starts over after the clock went back to 2015, since an earlier date than the last login
    // does not count as a new day.
    player.FirstGameInit();
    EXPECT_TRUE(offers(GameID::eDoubleUp) && offers(GameID::eHongKong));
    Clock::Freeze({2015, 12, 19, 0, 0, 1});
    player.CheckNextDate();
    EXPECT_TRUE(offers(GameID::ePuzzLoop) && offers(GameID::eTentoTen));
    EXPECT_TRUE(std::ranges::is_sorted(player.m_EightGamesIDs));
}

TEST_F(PlayerState, TheDayChangesAtMidnightAndTheScoreWeekOnMonday) {
    const auto checkAt = [&](DateTime time) {
        // Cleared before every check, so a true result can only come from the CheckNextDate below.
        player.isTodayFirstLogIn = false;
        Clock::Freeze(time);
        player.CheckNextDate();
        return player.isTodayFirstLogIn;
    };
    player.SetWeeklyScore(GameID::eShisen, 40);

    EXPECT_FALSE(checkAt({2026, 5, 6, 23, 59, 59}));
    // A clock that was set back to the day before brings no new day.
    EXPECT_FALSE(checkAt({2026, 5, 5}));
    EXPECT_TRUE(checkAt({2026, 5, 7}));
    EXPECT_EQ(player.m_StrokeLimitTimerCount, 99);
    EXPECT_TRUE(checkAt({2026, 5, 10, 23, 0, 0}));
    EXPECT_EQ(player.GetMinigameWeeklyScore(GameID::eShisen), 40);
    // 10 May 2026 is a Sunday and 11 May a Monday. The score goes at 08:00 on Monday, less than
    // five full days after it was set, so the week follows the calendar and not the time passed.
    EXPECT_TRUE(checkAt({2026, 5, 11, 8, 0, 0}));
    EXPECT_EQ(player.GetMinigameWeeklyScore(GameID::eShisen), 0);
}

TEST_F(PlayerState, AScoreListKeepsOneNumberForEachGame) {
    EXPECT_EQ(player.GetMinigameRankingScore(GameID::eSlidePuzzle), 0);
    player.SetMostHighScore(GameID::eSlidePuzzle, 150);
    // The place in the list is the game's number: eSlidePuzzle is 3, so three zeros come before
    // its score, and the list is filled up to kMiniGameCount.
    std::string expected = "0,0,0,150,";
    for (int game = 4; game < kMiniGameCount; ++game) expected += "0,";
    EXPECT_EQ(player.m_MiniGameScoreRankings, expected);
    EXPECT_EQ(player.m_MinigameWeeklyRanking, "");
}

TEST_F(PlayerState, DamagedScoresNeitherGrowNorFail) {
    std::string tooLong;
    for (int game = 0; game < 30; ++game) tooLong += "5,";
    // A part that is no number counts as 0, a last part without a comma still counts, and a list
    // with too many parts keeps its first ones.
    for (const auto& [text, first] : {std::pair<std::string, int>{"", 0}, {"x,,7", 0}, {"9", 9}, {tooLong, 5}}) {
        player.m_MiniGameScoreRankings = text;
        EXPECT_EQ(player.GetMinigameRankingScore(GameID::ePuzzleBabble), first);
        // Reading may itself repair the text. A second read must find nothing more to change, or a
        // damaged list would grow with each look at it.
        const std::string padded = player.m_MiniGameScoreRankings;
        player.GetMinigameRankingScore(GameID::eCommingSoon3);
        EXPECT_EQ(player.m_MiniGameScoreRankings, padded);

        player.SetMostHighScore(GameID::eSlidePuzzle, 150);
        EXPECT_EQ(player.GetMinigameRankingScore(GameID::eSlidePuzzle), 150);
    }
}

TEST_F(PlayerState, EveryFourthPresentIsFurnitureUntilAllIsOwned) {
    const int points = static_cast<int>(CommonPetData::getInstance().m_PetGlowData.GrowUpPoint);
    const int missing = player.GetFunitureNotOwnerNum();
    // Points stop at zero and do not become a debt that later presents would have to pay off.
    player.AddCarePoint(-points);
    EXPECT_EQ(player.CarePoint, 0);
    // One present in four is a piece, so 4 * missing steps hand out all of them, and the 20 steps
    // after that can bring only leads.
    for (int step = 1; step <= 4 * missing + 20; ++step) {
        player.AddCarePoint(points);
        player.CarePresentDisplace();
        // Index 0 is the present just given. With 10 pieces missing, the pattern is checked for
        // steps 1 to 28 and left open while the last three run out.
        if (step <= 4 * (missing - 3)) {
            EXPECT_EQ(player.GetPrevGetCarePresent(0), step % 4 == 0 ? eFURNITURE : eLEAD) << step;
        }
    }
    EXPECT_EQ(player.GetFunitureNotOwnerNum(), 0);
    EXPECT_EQ(std::ssize(player.m_GetFunitureList), missing);
    EXPECT_EQ(player.m_CarePointList, std::vector(10, eLEAD));
    // Only the latest seven presents are remembered, however many were given.
    EXPECT_EQ(player.m_PrevCarePointList.size(), 7u);

    // The capsule machine still gives something once the room is complete.
    player.FunitureLottery();
    // With nothing left to draw, piece 0 is entered again, so this list can hold more entries than
    // there are pieces owned.
    EXPECT_EQ(player.m_GetFunitureList.back(), 0);
    EXPECT_EQ(std::ssize(player.m_GetFunitureList), missing + 1);
}

TEST_F(PlayerState, PiecesInSeasonAreDrawnFirst) {
    const auto& pieces = CommonPetData::getInstance().m_FurnitureData.m_Furintures;
    const auto isInSeason = [&](int piece, DateTime now) {
        return pieces[piece].m_SeasonStartDate <= now && now <= pieces[piece].m_SeasonEndDate;
    };
    // The seasons are fixed by the year in which the table was loaded.
    const auto seasonal =
        std::ranges::find_if(pieces, [](const auto& piece) { return piece.m_SeasonStartDate < piece.m_SeasonEndDate; });
    ASSERT_NE(seasonal, pieces.end());
    // Taken from the table and not written as a fixed date. A season that starts on 1 December
    // gives 6 December at 20:00, which must still lie within it.
    const DateTime festive = seasonal->m_SeasonStartDate.AddDays(5).AddHours(20);
    int inSeason = 0;
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        inSeason += !player.m_FunitureOwnerList[piece] && isInSeason(piece, festive);
    }

    Clock::Freeze(festive);
    // One draw for each piece in season that is not yet owned. That uses them up, so the draw
    // after the loop has to leave the season.
    for (int draw = 0; draw < inSeason; ++draw) {
        player.FunitureLottery();
        EXPECT_TRUE(isInSeason(player.m_LOtteryFunitureHistory, festive)) << draw;
    }
    player.FunitureLottery();
    EXPECT_FALSE(isInSeason(player.m_LOtteryFunitureHistory, festive));
}

TEST_F(PlayerState, ACampaignSeriesIsDrawnFirstIfItExists) {
    player.m_NowFunitureCampainSeriaesIndex = 3;
    player.m_NowFunitureCampainPriorityEmissionsNum = 6;
    player.m_NowFunitureCampainSeriaesCode = "WOOF";
    // The series has six pieces, so the text runs from "3_0/6" to "3_5/6", and the code is given
    // out only after the sixth draw.
    for (int owned = 0; owned < 6; ++owned) {
        EXPECT_EQ(player.GetFunitureSecurityCode(), "");
        EXPECT_EQ(player.GetFunitureSeriesHowMuch(3), fmt::format("3_{}/6", owned));
        player.FunitureLottery();
    }
    EXPECT_EQ(player.GetFunitureSecurityCode(), "WOOF");
    // Series numbers outside 1 to 6 are answered as the nearest one within it.
    EXPECT_EQ(player.GetFunitureSeriesHowMuch(0), player.GetFunitureSeriesHowMuch(1));
    EXPECT_EQ(player.GetFunitureSeriesHowMuch(99), player.GetFunitureSeriesHowMuch(6));

    player.m_NowFunitureCampainSeriaesIndex = 999;
    // No piece belongs to series 999, so the draw falls back on the other pieces and still gives a
    // new one.
    const int owned = player.GetFunitureOwnerNum();
    player.FunitureLottery();
    EXPECT_EQ(player.GetFunitureOwnerNum(), owned + 1);
}

TEST_F(PlayerState, APresentIsRememberedByItsDay) {
    player.LoginBonusTimeSet({2016, 5, 3, 8, 0, 0});
    // The ticks of midnight on 3 May 2016: the eight hours are dropped, so any time on that day
    // matches the entry.
    EXPECT_EQ(player.m_LoginBonusMemory, "635978304000000000,");
    // True means that the present can still be had, so a remembered day gives false.
    EXPECT_FALSE(player.CheckTodayLoginBonusGet({2016, 5, 3, 23, 59, 0}));
    EXPECT_TRUE(player.CheckTodayLoginBonusGet({2016, 5, 4}));
    EXPECT_TRUE(player.CheckTodayCarenderEventGet({2016, 5, 3}));

    // The login-duration present and the month-by-month one share their memory.
    player.LoginDurationTimeSet({2016, 5, 3, 8, 0, 0});
    EXPECT_FALSE(player.CheckTodayMonthbyMonthGet({2016, 5, 3, 12, 0, 0}));
    EXPECT_TRUE(player.CheckTodayMonthbyMonthGet({2016, 5, 2, 23, 59, 59}));
}

TEST(Seasons, ChristmasDayBelongsToBothAndOnlyChristmasChangesTheMusic) {
    struct Moment {
        DateTime time;
        bool isChristmas;
        bool isNewYear;
    };
    // The moments stand on both sides of each change: Christmas runs from 1 to 25 December, New
    // Year from 25 December to 9 January, each to the last second of its final day.
    const Moment moments[] = {
        {{2016, 11, 30, 23, 59, 59}, false, false},
        {{2016, 12, 1}, true, false},
        {{2016, 12, 25}, true, true},
        {{2016, 12, 25, 23, 59, 59}, true, true},
        {{2016, 12, 26}, false, true},
        {{2017, 1, 9, 23, 59, 59}, false, true},
        {{2017, 1, 10}, false, false},
    };
    const std::vector<std::string_view> usualMusic = {"TitleBGM", "HomeBGM", "OsampoBGM"};
    const std::vector<std::string_view> christmasMusic = {"Christmas_Jingle", "HomeBGM_Christmas", "Christmas_Jingle"};
    const ConvenienceVliable& seasons = ConvenienceVliable::GetInstance();
    for (const Moment& moment : moments) {
        Clock::Freeze(moment.time);
        SCOPED_TRACE(moment.time.ToIso());
        EXPECT_EQ(std::pair(seasons.isNowChristmas(), seasons.isNowNewYear()),
                  std::pair(moment.isChristmas, moment.isNewYear));
        const std::vector<std::string_view> music = {seasons.GetTitleBgmName(), seasons.GetHomeBGM(),
                                                     seasons.GetOsampoBgmName()};
        EXPECT_EQ(music, moment.isChristmas ? christmasMusic : usualMusic);
    }
}

TEST(Clock, ReadsTheTimeOfDayAndTheStartOfADay) {
    const auto at = [](DateTime time) {
        Clock::Freeze(time);
        return TimeManager::GetInstance();
    };
    EXPECT_EQ(at({2026, 5, 4, 0, 0, 30}).GetNowTimeText(), "00:00");
    EXPECT_EQ(at({2026, 5, 4, 7, 5, 0}).GetNowTimeText(), "07:05");
    EXPECT_EQ(at({2026, 5, 4, 23, 59, 59}).GetNowTimeText(), "23:59");
    EXPECT_EQ(at({2026, 5, 4, 23, 59, 59}).GetToday(), DateTime(2026, 5, 4));
    // The given day counts as reached from its first moment: one second before midnight is too
    // early, midnight itself is enough.
    EXPECT_FALSE(at({2026, 5, 4, 23, 59, 59}).CheckOverDate(2026, 5, 5, false));
    EXPECT_TRUE(at({2026, 5, 5}).CheckOverDate(2026, 5, 5, false));
    EXPECT_TRUE(at({2026, 5, 5}).CheckNowDate(2026, 5, 5, false));
}

}  // namespace
}  // namespace fluffin
