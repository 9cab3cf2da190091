/*
 * Tests which screen areas have to be drawn again after a frame. Things are noted by number and
 * place, TakeChanges closes the frame and compares it with the one before, and Joined merges the
 * areas to keep drawing passes few.
 */
#include <gtest/gtest.h>

#include "platform/graphics/ChangeTracker.h"

namespace fluffin {
namespace {

// One area alone must contain the rectangle; two that cover it only together do not count.
bool Covers(const std::vector<Rect>& areas, const Rect& rect) {
    return std::ranges::any_of(areas, [&](const Rect& area) {
        return area.Left() <= rect.Left() && area.Bottom() <= rect.Bottom() && area.Right() >= rect.Right() &&
               area.Top() >= rect.Top();
    });
}

TEST(ChangeTracker, GivesWhereAThingWasAndIsOnlyWhenItChanged) {
    ChangeTracker tracker;
    const Rect still{-0.9f, 0.8f, 0.1f, 0.1f};
    const Rect before{0, 0, 0.1f, 0.1f};
    const Rect after{0.05f, 0, 0.1f, 0.1f};
    tracker.Note(1, still);
    tracker.Note(2, before);
    EXPECT_EQ(tracker.TakeChanges(4).size(), 2u) << "the first frame draws all";
    tracker.Note(1, still);
    tracker.Note(2, before);
    EXPECT_TRUE(tracker.TakeChanges(4).empty());
    // Thing 2 is not noted this time and thing 3 is new, so the old place of one and the new place
    // of the other both count as changed.
    tracker.Note(1, still);
    tracker.Note(3, after);
    const std::vector<Rect> areas = tracker.TakeChanges(4);
    ASSERT_EQ(areas.size(), 1u) << "the old place and the new one overlap";
    EXPECT_TRUE(Covers(areas, before) && Covers(areas, after));
    EXPECT_FALSE(Covers(areas, still));
}

TEST(ChangeTracker, JoinsOnlyAreasThatOnePassDrawsMoreCheaply) {
    const Rect corner{-1, -1, 0.2f, 0.2f};
    const Rect farCorner{0.8f, 0.8f, 0.2f, 0.2f};
    // The gap is 0.02, so the joint box has an area of 0.084 against 0.08 for the two. The far
    // corners would need a box of 4.
    const Rect beside{-0.78f, -1, 0.2f, 0.2f};
    const struct {
        const char* what;
        std::vector<Rect> areas;
        size_t most;
        size_t expected;
    } cases[] = {
        {"far apart", {corner, farCorner}, 4, 2},
        {"side by side", {corner, beside}, 4, 1},
        {"the same", {corner, corner, corner}, 4, 1},
        {"far apart, but one pass allowed", {corner, farCorner}, 1, 1},
    };
    for (const auto& [what, areas, most, expected] : cases) {
        const std::vector<Rect> joined = Joined(areas, most);
        EXPECT_EQ(joined.size(), expected) << what;
        for (const Rect& area : areas) EXPECT_TRUE(Covers(joined, area)) << what;
    }
}

TEST(ChangeTracker, KeepsToTheMostAreasAndCoversThemAll) {
    std::vector<Rect> letters;
    // Eight letters a row in five rows, with gaps over ten times a letter's width.
    for (int i = 0; i < 40; ++i) letters.push_back({-1 + (i % 8) * 0.25f, -1 + (i / 8) * 0.4f, 0.02f, 0.02f});
    const std::vector<Rect> joined = Joined(letters, 4);
    EXPECT_LE(joined.size(), 4u);
    for (const Rect& letter : letters) EXPECT_TRUE(Covers(joined, letter));
}

}  // namespace
}  // namespace fluffin
