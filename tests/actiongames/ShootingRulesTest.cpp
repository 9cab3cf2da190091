/*
 * Checks the rules of the bubble, chain, catching and billiards games directly on their classes,
 * without a driver or a scene. Small helpers build a field or a chain from a short description and
 * turn it back into something that is easy to compare. Time passes only through the calls a test
 * makes, such as Advance or AdvanceDrop, so the frame counts in the loops are part of the
 * expectations.
 */
#include <gmock/gmock.h>

#include <set>

#include "actiongames/billiards/BilliardRules.h"
#include "actiongames/bubbles/BubbleField.h"
#include "actiongames/bubbles/BubbleShot.h"
#include "actiongames/catcher/ThrowSchedule.h"
#include "actiongames/rolling/LevelledChain.h"
#include "platform/core/Random.h"

namespace fluffin {
namespace {

using testing::ElementsAre;

// Takes a row and a column. A row has ten cells and higher rows are nearer the top, so the row of
// a cell is its index divided by ten.
constexpr auto Cell = BubbleField::Index;

BubbleField FieldOf(const std::vector<int>& cells) {
    BubbleField field;
    // All bubbles get the same colour, so whether they form a group depends on their places alone.
    for (const int cell : cells) field.Put(cell, 2);
    return field;
}

std::vector<int> BubblesByRow(const BubbleField& field) {
    std::vector<int> counts(BubbleField::height);
    for (int cell = 0; cell < BubbleField::kCells; ++cell) counts.at(cell / 10) += field.At(cell).isOccupied;
    return counts;
}

TEST(BubbleRules, DealsSevenRowsWithEveryColourInEachRunOfFour) {
    BubbleField field;
    field.Deal();
    EXPECT_THAT(BubblesByRow(field), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 9, 5, 9, 5, 9, 5, 0));
    // Empty cells have a colour too, so the runs cover the whole field. The 18 rows of ten cells
    // divide evenly by four, which keeps `cell + i` inside it.
    for (int cell = 0; cell < BubbleField::kCells; cell += 4) {
        std::set<int> colors;
        for (int i = 0; i < 4; ++i) colors.insert(field.At(cell + i).color);
        EXPECT_EQ(colors.size(), 4u);
    }
}

TEST(BubbleRules, GroupsFollowTheHoneycomb) {
    // Rows are shifted in turn, so the diagonal neighbours depend on the row: (10, 3) groups with
    // (11, 2) and (9, 2), but (11, 3) with (12, 4) and (10, 4). Cells (10, 9) and (11, 0) follow
    // each other by index, yet a group does not run on over the end of a row. The last case shows
    // that row 16 does not follow the pattern of row 10 towards the row above it.
    const std::vector<std::pair<std::vector<int>, bool>> cases = {
        {{Cell(10, 3), Cell(10, 4), Cell(10, 5)}, true}, {{Cell(10, 3), Cell(10, 4)}, false},
        {{Cell(10, 3), Cell(11, 2), Cell(9, 2)}, true},  {{Cell(10, 3), Cell(11, 4), Cell(9, 4)}, false},
        {{Cell(11, 3), Cell(12, 4), Cell(10, 4)}, true}, {{Cell(10, 9), Cell(11, 0), Cell(11, 1)}, false},
        {{Cell(16, 3), Cell(17, 3), Cell(17, 4)}, true}, {{Cell(16, 3), Cell(17, 2), Cell(17, 1)}, false},
    };
    for (const auto& [cells, isGroup] : cases) {
        EXPECT_EQ(FieldOf(cells).FindGroup(cells.front()).size(), isGroup ? 3u : 0u) << testing::PrintToString(cells);
    }
}

TEST(BubbleRules, SupportSpreadsInOnePassFromTheTopRight) {
    BubbleField field = FieldOf({Cell(16, 4), Cell(15, 4), Cell(14, 4), Cell(14, 3), Cell(14, 2), Cell(14, 5),
                                 Cell(14, 6), Cell(14, 7), Cell(8, 0)});
    // (8, 0) hangs on nothing. (14, 7) touches (14, 6), which is held, but the single pass does
    // not carry support that far to the right, so it falls as well.
    EXPECT_THAT(field.FallCheckAdvance(), ElementsAre(Cell(8, 0), Cell(14, 7)));
    field.RemoveFallen();
    EXPECT_FALSE(field.At(Cell(14, 7)).isOccupied);
    // Only bubbles of colour 2 are left, so the next shot can have no other colour.
    EXPECT_EQ(field.BulletRottery(), 2);
}

TEST(BubbleRules, ADropKeepsEachBubbleInItsColumnAndRefillsTheTop) {
    BubbleField field = FieldOf({Cell(4, 9)});
    for (const int row : {3, 2}) {
        EXPECT_FALSE(field.FatalCell());
        const Vec2 before = field.Position(Cell(row + 1, 9));
        field.StartDrop();
        for (int frame = 0; frame < 5; ++frame) field.AdvanceDrop();
        // A drop moves a bubble to the row below, where the honeycomb is shifted the other way. It
        // must still come down by exactly 42 without a step to the side.
        EXPECT_EQ(field.Position(Cell(row, 9)), before - Vec2(0, 42));
        EXPECT_GT(BubblesByRow(field).at(16), 0);
        EXPECT_EQ(BubblesByRow(field).at(17), 0);
    }
    EXPECT_EQ(field.FatalCell(), Cell(2, 9));
    EXPECT_FALSE(field.At(Cell(15, 9)).isOccupied);
}

TEST(BubbleRules, ShotsLeaveUpwardsBounceAndStickInsideTheField) {
    const auto shotAt = [](float degrees) {
        return BubbleShot::Towards(BubbleShot::BULLET_DEAFULT_POS + Rotated({0, 200}, degrees));
    };
    for (const float degrees : {-85.1f, 85.1f, 180.f}) EXPECT_FALSE(shotAt(degrees));

    BubbleField field;
    field.Deal();
    for (float degrees = -84.9f; degrees < 85; degrees += 0.7f) {
        BubbleShot shot = shotAt(degrees).value();
        std::optional<int> cell;
        while (!cell && shot.position.y < 424) {
            const Vec2 from = shot.position;
            shot.Advance();
            cell = field.LandingCell(from, shot.position);
        }
        // A shot that has passed 424 without a cell would have slipped through the field. The
        // sweep covers almost the whole permitted fan, so shots that bounce off the walls are
        // included.
        ASSERT_TRUE(cell) << degrees;
        EXPECT_LE(std::abs(field.Position(*cell).x), 216) << degrees;
    }
    EXPECT_FALSE(FieldOf({Cell(10, 0)}).LandingCell({-300, 68}, {-216, 68}));
}

/// From the head: digits are colours, and each space is a gap of one ball.
LevelledChain ChainOf(std::string_view picture, float head = 0.6f) {
    LevelledChain chain;
    for (size_t i = 0; i < picture.size(); ++i) {
        if (picture[i] != ' ') chain.Append({picture[i] - '0', head - 0.0105f * i, i > 0 && picture[i - 1] != ' '});
    }
    return chain;
}

std::string PictureOf(const BallChain& chain) {
    std::string picture;
    // Only links are read here and not positions, so a gap of any width shows as one space.
    for (const BallChain::Ball& ball : chain.Balls()) {
        if (!ball.isLinked && !picture.empty()) picture += ' ';
        picture += std::to_string(ball.typeNum);
    }
    return picture;
}

TEST(ChainRules, AnInsertedBallMakesRoomOrClearsItsRun) {
    struct Case {
        const char* before;
        int hit;
        bool isInFront;
        const char* atOnce;
        const char* later;
    };
    for (const Case& c : {Case{"0220", 2, true, "02120", "02120"},
                          {"0220", 2, false, "02210", "02210"},
                          {"21103", 1, false, "2 03", "2 03"},
                          {"1 123", 1, false, "1 1123", "11123"},
                          {"201102", 2, false, "20 02", "2002"},
                          {"32001102 2", 4, false, "3200 02 2", "32 2 2"}}) {
        LevelledChain chain = ChainOf(c.before);
        chain.Insert(c.hit, c.isInFront, 1, {});
        EXPECT_EQ(PictureOf(chain), c.atOnce);
        for (int frame = 0; frame < 12 && PictureOf(chain) != "32 2 2"; ++frame) chain.Advance();
        EXPECT_EQ(PictureOf(chain), c.later);
        for (size_t i = 1; i < chain.Balls().size(); ++i) {
            if (!chain.Balls()[i].isLinked) continue;
            EXPECT_NEAR(chain.Balls()[i - 1].position - chain.Balls()[i].position, 0.0105f, 1e-5f) << c.before;
        }
    }
}

TEST(ChainRules, AClosingGapKnocksTheRearSegmentBack) {
    LevelledChain chain = ChainOf("201102");
    chain.Insert(2, false, 1, {});
    float slowest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        chain.Advance();
        // The knock back shows as a negative speed that need not last until the tenth frame, so
        // the lowest value is kept.
        slowest = std::min(slowest, chain.Speed());
    }
    EXPECT_EQ(slowest, -0.003f);
}

TEST(ChainRules, ABallThatVanishesWhileMakingRoomIsForgotten) {
    LevelledChain chain = ChainOf("212");
    chain.Insert(1, false, 1, {});
    EXPECT_EQ(chain.Insert(1, false, 1, {}).size(), 3u);
    for (int frame = 0; frame < 20; ++frame) chain.Advance();
    EXPECT_EQ(PictureOf(chain), "22");
}

TEST(ChainRules, SpeedAndColoursFollowTheHeadAndTheLevel) {
    struct Case {
        float head;
        int vanished;
        float speed;
        int colors;
    };
    // The level steps at 80 vanished balls: the speed at 0.5 rises from 0.0003 to 0.000375 and a
    // third colour joins. The head counts as well, with 0.003 at the start of the path and only
    // 0.00012 at 0.91, although five colours are in play there.
    for (const Case& c : {Case{0, 0, 0.003f, 2},
                          {0.5f, 79, 0.0003f, 2},
                          {0.5f, 80, 0.000375f, 3},
                          {0.5f, 240, 0.000525f, 4},
                          {0.5f, 900, 0.000675f, 5},
                          {0.91f, 400, 0.00012f, 5}}) {
        LevelledChain chain = ChainOf("01", c.head);
        chain.i_LevelCalc(c.vanished);
        for (int frame = 0; frame < 60; ++frame) chain.Advance();
        EXPECT_NEAR(chain.Speed(), c.speed, 1e-7f) << c.head << " " << c.vanished;
        EXPECT_EQ(chain.ColorCount(), c.colors);
    }
}

TEST(CatcherRules, ThrowsGrowInNumberKindAndSpeed) {
    struct Case {
        int catches;
        int throwsIn100Seconds;
        size_t kinds;
        float boneSpeed;
    };
    for (const Case& c :
         {Case{2, 68, 2, 3.5f}, {3, 92, 3, 3.5f}, {14, 117, 4, 3.5f}, {24, 136, 5, 3.5f}, {25, 184, 5, 5.25f}}) {
        ThrowSchedule schedule;
        std::vector<ToyThrow> throws;
        for (int frame = 0; frame < 6000; ++frame) {
            if (const auto due = schedule.i_ThrowRottery(false, c.catches)) throws.push_back(*due);
        }
        std::set<int> kinds;
        for (const ToyThrow& thrown : throws) {
            kinds.insert(thrown.toy);
            // Only bones are held to the speed of the case; other toys pass. The next check wants
            // toys thrown from beyond 80 on either side not to fly further outwards.
            EXPECT_TRUE(thrown.toy != eBone || thrown.velocity.y == c.boneSpeed);
            EXPECT_TRUE(std::abs(thrown.position.x) <= 80 || thrown.position.x * thrown.velocity.x <= 0);
        }
        EXPECT_NEAR(throws.size(), c.throwsIn100Seconds, 1) << c.catches;
        EXPECT_EQ(kinds.size(), c.kinds);
        schedule.i_ThrowRottery(true, c.catches);
        // With true passed twice in a row, the second call must throw below 25 catches and must
        // not from 25 on.
        EXPECT_EQ(schedule.i_ThrowRottery(true, c.catches).has_value(), c.catches < 25);
    }
}

TEST(BilliardsRules, RacksPowerAndScore) {
    const std::map<int, std::set<size_t>> racksByPlays = {
        {2, {6}}, {3, {6, 7}}, {8, {6, 7, 9}}, {9, {6, 7, 9, 10}}, {99, {6, 7, 9, 10}}};
    for (const auto& [plays, expected] : racksByPlays) {
        std::set<size_t> sizes;
        // The set of sizes has to match exactly, so there are many draws to let the rarer racks
        // turn up too.
        for (int draw = 0; draw < 200; ++draw)
            sizes.insert(BilliardRules::Rack(BilliardRules::DrawLevel(plays)).size());
        EXPECT_EQ(sizes, expected) << plays;
    }
    // A pull below 30 gives no power at all, 30 gives 0.3, and from 100 on the power stays at 1.
    for (const auto& [pulled, power] : std::map<float, float>{{-50, 0}, {29, 0}, {30, 0.3f}, {100, 1}, {300, 1}}) {
        EXPECT_FLOAT_EQ(BilliardRules::Power(pulled), power);
    }
    EXPECT_EQ(BilliardRules::Score(6, 3, 100), 600);
    EXPECT_EQ(BilliardRules::Score(5, -1, 100), 100);
    // The score stops at 0 and does not turn negative.
    EXPECT_EQ(BilliardRules::Score(1, 0, 100), 0);
}

}  // namespace
}  // namespace fluffin
