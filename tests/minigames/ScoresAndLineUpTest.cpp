
/*
 * Checks the saved bests and play counts, the coins for beating a best, and which games are open
 * on a given date. The record tests build the file's bytes by hand, seal and store them, and
 * compare what HighScoreDate reads and writes. The other tests set dates and bests on the player
 * and pass the time in as an argument. Many cases sit right on a limit, one second or one point
 * apart.
 */
#include "../frame/PlayerFixture.h"
#include "frame/NativePlugin.h"
#include "frame/consts/ToInt.h"
#include "frame/data/CommonPetData.h"
#include "minigames/frame/HighScoreDate.h"
#include "minigames/frame/windows/ResultBonus.h"
#include "minigames/selection/GameAvailability.h"
#include "platform/files/Seal.h"
#include "platform/time/Clock.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using Access = GameAvailability::Access;
using Records = PlayerFixture;

constexpr const char* kPath = "SaveData/HighScore.bin";
const std::string kVersion = NativePlugin::GetVersionName();
// One byte for the length, then the version itself: "3.0.1" becomes the byte 5 and five
// characters. It uses kVersion, which must stay defined above it.
const std::string kHeader = static_cast<char>(kVersion.size()) + kVersion;

int StartingBest(eMiniGameIDs id) {
    return CommonPetData::getInstance().m_MiniGameDetailDate.m_DetailData.at(ToInt(id)).m_Nums.back();
}

/// The record of 6 May 2026: the memory game has a best of 258 and 3 plays, and the special best is 7.
std::string KnownRecord() {
    // 24 bests of 4 bytes, 24 play counts from byte 96, the special best at 192 and the date at
    // 196 make 204 bytes. Numbers have the lowest byte first, so 2 and 1 read as 2 + 256 = 258.
    std::string bytes(204, '\0');
    bytes[4] = 2;
    bytes[5] = 1;
    bytes[96 + 4] = 3;
    bytes[192] = 7;
    // Days since 1 January of year 1, times the 100-nanosecond ticks of a day.
    const int64_t midnight = 739'741 * 864'000'000'000;
    for (int index = 0; index < 8; ++index) bytes[196 + index] = static_cast<char>(midnight >> (8 * index));
    return bytes;
}

TEST_F(Records, HighScoreFileIsWrittenByteForByteAndOnlyForANewBest) {
    Storage::Write(kPath, Seal::Sealed(kHeader + KnownRecord()));
    HighScoreDate record;
    record.CheckHighScoreReset();
    EXPECT_EQ(record.GetHighScore(eNervousBreak), 258);
    EXPECT_EQ(record.GetPlayCount(eNervousBreak), 3);
    EXPECT_EQ(record.GetSpecialScore(), 7);

    // A play count alone changes only the record in memory; the file waits for the next new best.
    record.AddPlayCount(eSnakeGame);
    EXPECT_EQ(Storage::Read(kPath), Seal::Sealed(kHeader + KnownRecord()));

    record.RewriteHighScore(eShisen, 9);
    std::string expected = KnownRecord();
    // The new best is entry 4. The play counted earlier, entry 20, is saved along with it.
    expected[4 * 4] = 9;
    expected[96 + 20 * 4] = 1;
    EXPECT_EQ(Storage::Read(kPath), Seal::Sealed(kHeader + expected));
}

TEST_F(Records, MissingShortOrOlderFilesStartFromTheTable) {
    EXPECT_EQ(HighScoreDate().GetHighScore(eNervousBreak), StartingBest(eNervousBreak));
    const std::optional<std::string> fresh = Storage::Read(kPath);
    // The date is compared inside the sealed text, so sealing has to leave the content readable at
    // its own offsets.
    EXPECT_EQ(fresh.value().substr(kHeader.size() + 196, 8), KnownRecord().substr(196));

    // 200 bytes cut the date in half. Such a file counts as missing and is replaced by a fresh
    // one.
    Storage::Write(kPath, Seal::Sealed(kHeader + KnownRecord().substr(0, 200)));
    EXPECT_EQ(HighScoreDate().GetPlayCount(eNervousBreak), 0);
    EXPECT_EQ(Storage::Read(kPath), fresh);

    // Another version in the header also means starting values, but here the file stays untouched.
    const std::string older = std::string("\x05") + "3.0.1" + KnownRecord();
    Storage::Write(kPath, Seal::Sealed(older));
    EXPECT_EQ(HighScoreDate().GetHighScore(eNervousBreak), StartingBest(eNervousBreak));
    EXPECT_EQ(Storage::Read(kPath), Seal::Sealed(older));
}

TEST_F(Records, DaysBestsEndAtMidnightButPlayCountsStay) {
    Storage::Write(kPath, Seal::Sealed(kHeader + KnownRecord()));
    // A clock set back before the record's day keeps the bests; midnight of the next day clears
    // them to 0, not to the table's values. The clearing case stands last because the file is
    // written only once, before the loop.
    const std::pair<DateTime, bool> cases[] = {
        {{2026, 5, 1}, true}, {{2026, 5, 6, 23, 59, 59}, true}, {{2026, 5, 7}, false}};
    for (const auto& [now, isKept] : cases) {
        Clock::Freeze(now);
        HighScoreDate record;
        record.CheckHighScoreReset();
        EXPECT_EQ(record.GetHighScore(eNervousBreak), isKept ? 258 : 0) << now.ToIso();
        EXPECT_EQ(record.GetSpecialScore(), isKept ? 7 : 0);
        EXPECT_EQ(record.GetPlayCount(eNervousBreak), 3);
    }
}

TEST_F(Records, TheBonusFollowsTheHighestBestBeaten) {
    const int standard = CommonPetData::getInstance().m_MiniGameDetailDate.m_HighScoreGetGoldNum;
    const struct {
        int daysPlayed, score, coins, weekly, allTime;
    } cases[] = {{2, 100, standard, 100, 200}, {2, 200, 30, 200, 200}, {2, 201, 100, 201, 201}, {1, 201, 30, 201, 201}};
    for (const auto& [daysPlayed, score, coins, weekly, allTime] : cases) {
        SCOPED_TRACE(score);
        // Set again for each case, since RaiseBests changes them.
        player.SetWeeklyScore(eShisen, 100);
        player.SetMostHighScore(eShisen, 200);
        const DateTime now = player.m_PlayStartDate.AddDays(daysPlayed);
        EXPECT_EQ(ResultBonus::RaiseBests(player, eShisen, score, now).coins, coins);
        EXPECT_EQ(player.GetMinigameWeeklyScore(eShisen), weekly);
        EXPECT_EQ(player.GetMinigameRankingScore(eShisen), allTime);
    }
}

TEST_F(Records, TheLineUpIsOpenAndTheRestOnlyOnSpecialDays) {
    player.m_PlayStartDate = {2026, 5, 4, 9};
    player.m_MiniGameFreeStartTime = {2026, 5, 7, 10};
    player.m_EightGamesIDs = {eShisen};
    const struct {
        DateTime now;
        Access others;
        TextKey title;
    } cases[] = {
        {{2026, 5, 5, 8, 59, 59}, Access::eOpen, TID_MINIGAME_COMMON_042},
        {{2026, 5, 5, 9}, Access::eLocked, TID_MINIGAME_COMMON_035},
        {{2026, 5, 7, 10}, Access::eOpen, TID_MINIGAME_COMMON_035},
        {{2026, 5, 8, 10}, Access::eOpen, TID_MINIGAME_COMMON_035},
        {{2026, 5, 8, 10, 0, 1}, Access::eLocked, TID_MINIGAME_COMMON_035},
        {{2026, 5, 10}, Access::eOpen, TID_MINIGAME_COMMON_041},
    };
    for (const auto& [now, others, title] : cases) {
        SCOPED_TRACE(now.ToIso());
        const GameAvailability games(player, now);
        EXPECT_EQ(games.AccessTo(eShisen), Access::eOpen);
        EXPECT_EQ(games.AccessTo(eSnakeGame), others);
        EXPECT_EQ(games.AccessTo(eCommingSoon2), Access::eComingSoon);
        EXPECT_EQ(games.Title(), title);
    }
}

TEST_F(Records, GamesWaitForTheirReleaseDates) {
    // Long before the dates below, so the opening of the first day cannot hide a release date.
    player.m_PlayStartDate = {2015, 1, 1};
    player.m_EightGamesIDs = {eHongKong};
    const auto access = [&](eMiniGameIDs id, DateTime now) { return GameAvailability(player, now).AccessTo(id); };
    // At the exact moment of release the game is still closed; it opens one second later.
    EXPECT_EQ(access(eHongKong, {2015, 11, 14}), Access::eComingSoon);
    EXPECT_EQ(access(eHongKong, {2015, 11, 14, 0, 0, 1}), Access::eOpen);
    EXPECT_EQ(access(eSnakeGame, {2017, 10, 6}), Access::eInAFewDays);
    // Open on this day although it is not in the line-up, and locked again two days later.
    EXPECT_EQ(access(eSnakeGame, {2017, 10, 7, 12}), Access::eOpen);
    EXPECT_EQ(access(eSnakeGame, {2017, 10, 9}), Access::eLocked);
}

}  // namespace
}  // namespace fluffin
