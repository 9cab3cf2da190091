#include <gtest/gtest.h>

#include "platform/host/Display.h"
#include "platform/text/GlyphAtlas.h"

namespace fluffin {
namespace {

constexpr char32_t kFirstKanji = 0x4E00;
constexpr int kLargeLetter = 160;

/// How many large kanji the atlas takes before it turns one away, up to `most`.
int Fill(GlyphAtlas& atlas, int most) {
    for (int count = 0; count < most; ++count) {
        const Rect area = atlas.Find(kFirstKanji + count, kLargeLetter, 0).area;
        if (area.width <= 0) return count;
        EXPECT_GE(area.x, 0);
        EXPECT_LE(area.Right(), 1);
        EXPECT_LE(area.y + area.height, 1);
    }
    return most;
}

TEST(GlyphAtlas, GrowsOnceWhenFullAndThenStartsAfresh) {
    Display::Get();
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const int first = Fill(atlas, 10000);
    ASSERT_GT(first, 4);
    EXPECT_TRUE(atlas.ResetIfFull());
    EXPECT_FALSE(atlas.ResetIfFull());

    const int grown = Fill(atlas, 10000);
    EXPECT_GE(grown, 3 * first);
    EXPECT_TRUE(atlas.ResetIfFull());
    EXPECT_EQ(Fill(atlas, 10000), grown);
}

}  // namespace
}  // namespace fluffin
