/*
 * Tests which remark the pet picks, without running the game. PetTalk makes the choice,
 * PetTalkLiblary holds the tables of lines, and Global keeps the trivia index and the review flag.
 * Many tests first put a few rows of their own into a table with SetDownloadText, so that the
 * expected remark can be worked out by hand. Library and player are singletons, and tests such as
 * the one on the trivia index count on finding them fresh.
 */
#include "talk/PetTalk.h"

#include <gtest/gtest.h>

#include <set>

#include "frame/ConvenienceVliable.h"
#include "frame/Global.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Strings.h"
#include "platform/files/File.h"
#include "platform/time/Clock.h"
#include "talk/PetTalkLiblary.h"
#include "texts/Text.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

using Lines = TalkTable::Lines;
using Type = PetTalk::Type;

// Each gauge stands at the lowest value that brings no complaint; the complaint test goes just
// below it, to 39.9.
constexpr PetTalk::Gauges kContent{40, 40, 40, 40};

class PetTalkTest : public testing::Test {
protected:
    PetTalkTest() {
        // A fixed seed makes the random draws repeatable, and the September date makes Season(9)
        // the table that month remarks come from.
        Random::Seed(1);
        Clock::Freeze({2026, 9, 15, 9});
        SetJapanese(false);
    }

    static void SetJapanese(bool isJapanese) { ConvenienceVliable::GetInstance().m_isLanguageJP = isJapanese; }

    Lines Say(Type type) {
        // Next goes by this type and then moves it on, so it has to be set before each call. The
        // content gauges keep complaints from taking its place.
        m_Talk.m_NowTalkType = type;
        return m_Talk.Next(kContent).lines;
    }

    PetTalk m_Talk;
    PetTalkLiblary& m_Library = PetTalkLiblary::GetInstance();
    Global& m_Player = Global::GetInstance();
};

/// How many rows have a first, a second and a third line. On the way, checks that each row can be spoken.
std::array<int, 3> CountLines(const TalkTable& table) {
    constexpr size_t kBalloonLines = 4;
    constexpr int kBalloonColumns = 22;
    std::array<int, 3> counts{};
    for (int row = 0; row < table.GetRowCount(); ++row) {
        std::set<std::string> said;
        // Counting stops at the first absent line, so a third line behind a missing second one is
        // not counted.
        for (int line = 0; line < 3 && isPresent(table.GetLine(row, line)); ++line) {
            const std::string& text = table.GetLine(row, line);
            ++counts[line];
            EXPECT_TRUE(said.insert(text).second) << text;
            // The heart and the face are taken out before measuring, so they do not count towards
            // the width.
            const Lines shown =
                Strings::Split(Strings::ReplaceAll(Strings::ReplaceAll(text, "♡", ""), "(;_;)", ""), '\n');
            EXPECT_LE(shown.size(), kBalloonLines) << text;
            // The width is counted in Shift_JIS bytes, where a full-width character takes two: 22
            // columns hold 11 of them.
            for (const std::string& part : shown) EXPECT_LE(Strings::ShiftJisByteCount(part), kBalloonColumns) << text;
        }
    }
    return counts;
}

TEST_F(PetTalkTest, TablesHaveTheirSizesAndFitTheBalloon) {
    struct Sizes {
        int pairs, secondJP, secondEN, silentEN, calendarJP, calendarEN;
    };
    // One entry for each month, January first. January's 12 pairs must count as {12, 2, 0} in
    // Japanese; in English 3 of them are silent, which gives {9, 2, 0}.
    constexpr Sizes kMonths[] = {{12, 2, 2, 3, 9, 7}, {12, 2, 2, 3, 8, 5}, {10, 1, 0, 7, 9, 8}, {9, 0, 0, 6, 11, 10},
                                 {9, 0, 0, 6, 12, 8}, {13, 0, 0, 0, 9, 6}, {14, 0, 0, 0, 7, 2}, {14, 0, 0, 0, 8, 3},
                                 {10, 4, 4, 0, 5, 3}, {10, 4, 4, 0, 4, 6}, {9, 4, 4, 0, 6, 2},  {13, 2, 2, 3, 12, 11}};
    for (const bool isJP : {true, false}) {
        SetJapanese(isJP);
        const auto expectPairs = [&](const PairTable& table, const Sizes& sizes) {
            EXPECT_EQ(table.GetRowCount(), sizes.pairs);
            EXPECT_EQ(CountLines(table), (std::array{sizes.pairs - (isJP ? 0 : sizes.silentEN),
                                                     isJP ? sizes.secondJP : sizes.secondEN, 0}));
        };
        // The two calendar counts are left at zero here, since expectPairs does not read them.
        expectPairs(m_Library.Normal(), {13, 1, 0, 2});
        expectPairs(m_Library.Soliloquy(), {12, 8, 8, 0});
        EXPECT_EQ(m_Library.Daily().GetRowCount(), 100);
        // The English table has its 100 rows too, but they are silent until a download fills them.
        EXPECT_EQ(CountLines(m_Library.Daily()), (isJP ? std::array{100, 66, 20} : std::array{0, 0, 0}));
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(month);
            const Sizes& sizes = kMonths[month - 1];
            expectPairs(m_Library.Season(month), sizes);
            const auto [first, second, third] = CountLines(m_Library.Month(month));
            EXPECT_EQ(first + second + third, isJP ? sizes.calendarJP : sizes.calendarEN);
            EXPECT_EQ(m_Library.Month(month).m_Text().size(), 93u);
        }
    }
}

TEST_F(PetTalkTest, ThePublishedEnglishTriviaAreWholeRowsThatFit) {
    const auto file = File::Read(Resources::WebFolder() / "information/ZLB2/TEXT3/EN/DailyText.txt");
    // The file spells a line break as a backslash and an n. These become real breaks, so that
    // CountLines can measure each part of a line.
    Lines fields = Strings::Split(Strings::ReplaceAll(file.value(), "\\n", "\n"), ',');
    // The first field belongs to no row; with it gone, the rest must divide into threes.
    fields.erase(fields.begin());
    EXPECT_EQ(fields.size() % 3, 0u);
    EXPECT_FALSE(fields.back().ends_with('\n'));
    m_Library.Daily().SetDownloadText(fields);
    EXPECT_EQ(CountLines(m_Library.Daily())[0], m_Library.Daily().GetRowCount());
}

TEST_F(PetTalkTest, AContentPetRotatesThroughThanksTheMonthAndTrivia) {
    m_Library.Season(9).SetDownloadText({"autumn", "NoText"});
    // Six fields make two rows. The empty field ends the second row after "d", so "unsaid" is not
    // spoken, and the third round is back at the first row.
    m_Library.Daily().SetDownloadText({"a", "b", "c", "d", "", "unsaid"});
    for (const Lines& trivia : {Lines{"a", "b", "c"}, Lines{"d"}, Lines{"a", "b", "c"}}) {
        const PetTalk::Remark thanks = m_Talk.Next(kContent);
        EXPECT_FALSE(thanks.isComplaint);
        EXPECT_EQ(thanks.lines.at(0), Text(TID_PET_TALK_011));
        const PetTalk::Remark month = m_Talk.Next(kContent);
        EXPECT_EQ(month.lines, Lines{"autumn"});
        EXPECT_FALSE(month.isChain);
        EXPECT_EQ(m_Talk.Next(kContent).lines, trivia);
    }
}

TEST_F(PetTalkTest, ALowGaugeBringsTwoDifferentComplaintsAboutIt) {
    const std::pair<PetTalk::Gauges, TextKey> cases[] = {{{39.9f, 40, 40, 40}, TID_PET_TALK_025},
                                                         {{40, 39.9f, 40, 40}, TID_PET_TALK_007},
                                                         {{40, 40, 39.9f, 40}, TID_PET_TALK_008},
                                                         {{40, 40, 40, 39.9f}, TID_PET_TALK_009}};
    for (const auto& [gauges, typicalLine] : cases) {
        std::set<std::string> heard;
        std::set<Type> followers;
        // Fifty draws, each from a new PetTalk, give the typical line and both following types
        // ample chance to turn up.
        for (int i = 0; i < 50; ++i) {
            PetTalk talk;
            const PetTalk::Remark remark = talk.Next(gauges);
            EXPECT_TRUE(remark.isComplaint);
            EXPECT_NE(remark.lines.at(0), remark.lines.at(1));
            heard.insert(remark.lines.begin(), remark.lines.end());
            followers.insert(talk.m_NowTalkType);
        }
        EXPECT_TRUE(heard.contains(Text(typicalLine)));
        EXPECT_EQ(followers, (std::set{Type::eMonth, Type::eAllYear}));
    }
}

TEST_F(PetTalkTest, TriviaSkipFiveEmptyRowsAtMostAndTheIndexWraps) {
    // The rows are all silent here, so the search gives up after five and leaves the index at 5.
    EXPECT_EQ(Say(Type::eTrivia), Lines{});
    EXPECT_EQ(m_Player.m_DairyTextIndex, 5);

    // Seven fields make two rows, and "left over" is dropped. Index 5 wraps to the second row,
    // which is spoken although its first line is NoText, because its second line is present. The
    // next call wraps to the first row.
    m_Library.Daily().SetDownloadText({"first", "NoText", "NoText", "NoText", "second", "NoText", "left over"});
    EXPECT_EQ(Say(Type::eTrivia), (Lines{"NoText", "second"}));
    EXPECT_EQ(Say(Type::eTrivia), Lines{"first"});
    // A negative index must wrap as well: -4 in a table of two rows is the first row.
    m_Player.m_DairyTextIndex = -4;
    EXPECT_EQ(Say(Type::eTrivia), Lines{"first"});
}

TEST_F(PetTalkTest, TablesTooShortToDrawFromSayNothing) {
    // A single field is less than a pair and less than a row of three, so neither download leaves
    // a whole row to draw.
    for (const Lines& download : {Lines{}, Lines{"lonely"}}) {
        m_Library.Normal().SetDownloadText(download);
        m_Library.Season(9).SetDownloadText(download);
        m_Library.Soliloquy().SetDownloadText(download);
        m_Library.Daily().SetDownloadText(download);
        for (const Type type : {Type::eMonth, Type::eAllYear, Type::eTrivia}) EXPECT_EQ(Say(type), Lines{});
        EXPECT_EQ(PetTalk::Monologue().lines, Lines{});
    }
}

TEST_F(PetTalkTest, AReviewerIsNotAskedAgain) {
    // The word searched for is Japanese, so the Japanese tables must be in use.
    SetJapanese(true);
    const auto isEverAsked = [&] {
        for (int i = 0; i < 300; ++i) {
            if (Strings::Contains(Say(Type::eAllYear).at(0), "レビュー")) return true;
        }
        return false;
    };
    EXPECT_TRUE(isEverAsked());
    EXPECT_FALSE(m_Player.m_isReviewCheck);
    m_Player.m_isReviewCheck = true;
    EXPECT_FALSE(isEverAsked());

    // Now each row asks for a review. With none left to draw, the answer must be empty and the
    // search must still end.
    m_Library.Normal().SetDownloadText({"レビュー", "please", "レビューして", "please"});
    EXPECT_EQ(Say(Type::eAllYear), Lines{});
}

TEST_F(PetTalkTest, TheGreetingFollowsTheHourAndTheDate) {
    // The hours lie on both sides of each change. With the minute at 59, 3:59 is still "Late" and
    // 10:59 still "morning".
    const std::pair<int, const char*> hours[] = {{3, "Late"},         {4, "morning"},      {10, "morning"},
                                                 {11, "afternoon\n"}, {16, "afternoon\n"}, {17, "evening"},
                                                 {22, "evening"},     {23, "Late"}};
    for (const auto& [hour, word] : hours) {
        Clock::Freeze({2026, 7, 3, hour, 59});
        const Lines lines = PetTalk::GreetingOfTheDay();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(Strings::Contains(lines[0], word) && Strings::Contains(lines[0], "7 / 3")) << lines[0];
    }

    Clock::Freeze({2026, 4, 1, 9});
    EXPECT_EQ(PetTalk::GreetingOfTheDay().size(), 4u);
    // The four lines are the greeting and the day's three calendar lines. Silencing index 1, the
    // second of those three, also cuts off the third, which leaves two.
    m_Library.Month(4).TextChanger(1, "NoText");
    // The table has 93 entries, 0 to 92, so this write is one past the end and must change
    // nothing.
    m_Library.Month(4).TextChanger(93, "outside the table");
    EXPECT_EQ(PetTalk::GreetingOfTheDay().size(), 2u);
    // The Japanese calendar is a table of its own, which the change above did not touch.
    SetJapanese(true);
    EXPECT_EQ(PetTalk::GreetingOfTheDay().size(), 4u);
}

}  // namespace
}  // namespace fluffin
