/*
 * Checks how a font request is resolved to a file and how much the shared glyph atlas holds. Font
 * requests go from a table through Font::Find, and the last one must throw. The atlas test works
 * on one shared instance: it fills it until a letter is refused, resets it and fills it again, so
 * each step relies on the state left by the one before.
 */
#include <gtest/gtest.h>

#include "platform/core/StartError.h"
#include "platform/host/Display.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"

namespace fluffin {
namespace {

constexpr char32_t kFirstKanji = 0x4E00;
constexpr int kLargeLetter = 160;

/// How many large kanji the atlas takes before it turns one away, up to `most`.
int Fill(GlyphAtlas& atlas, int most) {
    // Consecutive code points make each request within a run a new letter, so none is answered by
    // one already placed.
    for (int count = 0; count < most; ++count) {
        const Rect area = atlas.Find(kFirstKanji + count, kLargeLetter, 0).area;
        if (area.width <= 0) return count;
        EXPECT_GE(area.x, 0);
        // The area is measured in fractions of the atlas, hence the limit of 1 on both axes.
        EXPECT_LE(area.Right(), 1);
        EXPECT_LE(area.y + area.height, 1);
    }
    return most;
}

TEST(Fonts, AreFoundByFamilyAndLettersThenAtTheirPackagesFiles) {
    constexpr const char* kShipped = "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf";
    constexpr const char* kNowhere = "/nowhere/font.otf";
    const struct {
        Font::Wanted font;
        std::string found;
    } cases[] = {
        {{"M PLUS 2", 200, U"Aあ犬", kNowhere, "fonts-mplus"}, kShipped},
        {{"M PLUS 2", 0, U"A", kNowhere, "fonts-mplus"}, "/usr/share/fonts/opentype/mplus/Mplus2-"},
        {{"No Such Family", 200, U"A", kShipped, "fonts-mplus"}, kShipped},
        {{"M PLUS 2", 200, U"A♪", kShipped, "fonts-mplus"}, kShipped},
    };
    // Compared by prefix, as the second case leaves the end of the file name open.
    for (const auto& [font, found] : cases) EXPECT_TRUE(Font::Find(font).starts_with(found)) << font.family;
    try {
        Font::Find({"M PLUS 2", 200, U"A♪", kNowhere, "fonts-mplus"});
        ADD_FAILURE() << "a font that lacks a letter was taken";
    } catch (const StartError& error) {
        EXPECT_STREQ(error.what(), "The font M PLUS 2 is missing. Install the Debian package fonts-mplus.");
        EXPECT_NE(error.Japanese().find("fonts-mplus"), std::string::npos);
    }
}

TEST(GlyphAtlas, GrowsOnceWhenFullAndThenStartsAfresh) {
    Display::Get();
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const int first = Fill(atlas, 10000);
    ASSERT_GT(first, 4);
    EXPECT_TRUE(atlas.ResetIfFull());
    // One refusal earns one reset: with no letter turned away since, the second call has nothing
    // to do.
    EXPECT_FALSE(atlas.ResetIfFull());

    const int grown = Fill(atlas, 10000);
    EXPECT_GE(grown, 3 * first);
    EXPECT_TRUE(atlas.ResetIfFull());
    // An equal count after another reset shows that the atlas no longer grows.
    EXPECT_EQ(Fill(atlas, 10000), grown);
}

}  // namespace
}  // namespace fluffin
