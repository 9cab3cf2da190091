/*
 * Checks the texts of both languages: how one is chosen, how placeholders are filled, whether the
 * two sets match key by key, whether the fonts can draw them and how their source is parsed. The
 * language flag lives in a shared object, and the choice made at the first request for a text
 * holds from then on. A test therefore sets the flag before it asks for anything and reaches the
 * other language through GetInstance(true).
 */
#include "texts/Text.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "frame/ConvenienceVliable.h"
#include "platform/core/Strings.h"
#include "platform/text/Font.h"
#include "texts/TextKey.h"
#include "texts/TextLoader.h"
#include "texts/TextRecord.h"

namespace fluffin {
namespace {

void SetJapanese(bool isJapanese) {
    ConvenienceVliable::GetInstance().m_isLanguageJP = isJapanese;
}

// Gives each different token once, whatever its place, so two languages may put their tokens in
// another order: "[MONTH]月[DAY]日" yields [DAY] and [MONTH].
std::set<std::string> TokensOf(const std::string& text) {
    static const std::regex token(R"(\[[A-Z_]+\])");
    return {std::sregex_token_iterator(text.begin(), text.end(), token), {}};
}

TEST(TextTest, TheLanguageOfTheFirstRequestHolds) {
    SetJapanese(true);
    EXPECT_EQ(Text(TID_COMMON_000), "はい");
    SetJapanese(false);
    EXPECT_EQ(Text(TID_PET_TALK_017, {{"[MONTH]", 3}, {"[DAY]", 5}}), "おはよう、今日は\n3月5日だよ\n頑張ろうね！");
    EXPECT_EQ(TextLoader::GetInstance(true)[TID_COMMON_000], "YES");
}

TEST(TextTest, PlaceholdersAreFilledInOrderAndSpacesKept) {
    SetJapanese(false);
    // The value put in for [TEXT] itself looks like placeholders and must stay as it is, so
    // filled-in values are not searched again.
    EXPECT_EQ(Text(GID_CONNECT_LOGIN_WINDOW_002, {{"[NUM]", 2}, {"[TEXT]", "[NUM] [TEXT]"}}),
              "Day 2 continous login\n[NUM] [TEXT] present.");
    EXPECT_EQ(Text(TID_MAIN_MENU_030, {{"[NUM]", 10}}), "Watch ads and get free");
    EXPECT_EQ(Text(TID_MAIN_MENU_020), "    Walk");
    EXPECT_EQ(Text(TID_PETWAZA_027), "Change ");
}

TEST(TextTest, BothLanguagesAreCompleteAndCarryTheSameTokens) {
    SetJapanese(false);
    // Pinned, so that a key lost from texts/TextKey.h (in a merge, say) does not go unnoticed.
    ASSERT_EQ(kTextKeyCount, 653) << "texts/TextKey.h has gained or lost a key. If that was meant, give each new key "
                                     "its English and Japanese in resources/Texts/ and set this number to the new "
                                     "count (docs/texts.md)";
    for (int key = 0; key < kTextKeyCount; ++key) {
        const std::string& english = TextLoader::GetInstance()[key];
        const std::string& japanese = TextLoader::GetInstance(true)[key];
        SCOPED_TRACE(japanese);
        // Only these two ranges may lack English, and they must lack it. With no English tokens to
        // match, their Japanese may hold none either.
        const bool isJapaneseOnly = (key >= TID_INFO_018 && key <= TID_INFO_068) ||
                                    (key >= TID_SAVE_TAKEOVER_000 && key <= TID_SAVE_TAKEOVER_018);
        EXPECT_FALSE(japanese.empty());
        EXPECT_EQ(english.empty(), isJapaneseOnly);
        EXPECT_EQ(TokensOf(english), TokensOf(japanese));
    }
    EXPECT_EQ(TextLoader::FindKey("GID_CONNECT_LOGIN_WINDOW_008"), GID_CONNECT_LOGIN_WINDOW_008);
    EXPECT_FALSE(TextLoader::FindKey("TID_MAIN_MENU_075"));
}

TEST(TextTest, TheFontsDrawEveryLetterOfBothLanguages) {
    constexpr char32_t kLove = U'♡';  // the pet's balloon draws it as an icon
    // The exception below rests on this: once a font can draw the heart, it is no longer needed.
    EXPECT_FALSE(Font::isDrawable(kLove));
    for (const bool isReverse : {false, true}) {
        for (const std::string& text : TextLoader::GetInstance(isReverse)) {
            for (const char32_t letter : Strings::DecodeUtf8(text)) {
                if (letter != U'\n' && letter != kLove) {
                    EXPECT_TRUE(Font::isDrawable(letter)) << text;
                }
            }
        }
    }
}

TEST(TextTest, RecordsSpanLinesAndMistakesNameTheirLine) {
    // A # opens a comment only outside quotes, a text on a line of its own joins the record above,
    // and a name alone still makes a record.
    const auto records = TextRecord::Parse("# a \"comment\"\nA \"x\\ny\"\n  \"#\\\"\" # more\nB");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].m_Texts, (std::vector<std::string>{"x\ny", "#\""}));
    EXPECT_EQ(records[1].m_Name, "B");

    // Each source goes wrong on its second line: a quote left open, a text before any name, and an
    // end right after a backslash.
    for (const char* source : {"A\nB \"open\nC \"x\"", "\n\"nameless\"", "A\n\"cut\\"}) {
        try {
            TextRecord::Parse(source);
            ADD_FAILURE() << source;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("line 2:")) << error.what();
        }
    }
}

}  // namespace
}  // namespace fluffin
