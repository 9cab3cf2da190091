/*
 * Checks the bubble puzzle first as bare rules, on a BubbleField and a BubbleShot without a
 * running game, and then in whole rounds played by touch. The rule tests lay out fields from lists
 * of cells. The round tests let BestAim try shots on copies of the game's field, touch the aim it
 * returns and wait for step 0 before the next shot.
 */
#include <set>
#include "actiongames/ActionGame.h"
#include "actiongames/bubbles/PuzzleBabble.h"
#include "actiongames/effects/EffectBomb.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using testing::ElementsAre;

constexpr auto Cell = BubbleField::Index;

BubbleField FieldOf(const std::vector<int>& cells) {
    BubbleField field;
    // One colour for all, so that only the places of the bubbles decide what forms a group.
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
    // Rows count upwards from the bottom: the seven dealt rows are 10 to 16, under an empty row
    // 17.
    EXPECT_THAT(BubblesByRow(field), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 9, 5, 9, 5, 9, 5, 0));
    for (int cell = 0; cell < BubbleField::kCells; cell += 4) {
        std::set<int> colors;
        for (int i = 0; i < 4; ++i) colors.insert(field.At(cell + i).color);
        EXPECT_EQ(colors.size(), 4u);
    }
}

TEST(BubbleRules, GroupsFollowTheHoneycomb) {
    // FindGroup starts from the first cell of each case. From an even row such as 10, column 3
    // touches columns 2 and 3 of the rows beside it; from an odd row such as 11, columns 3 and 4.
    // Cells (10, 9) and (11, 0) follow each other by index but lie at opposite edges, so they must
    // not join. Row 17 differs: (16, 3) joins (17, 3) but not (17, 2).
    const std::vector<std::pair<std::vector<int>, bool>> cases = {
        {{Cell(10, 3), Cell(10, 4), Cell(10, 5)}, true}, {{Cell(10, 3), Cell(10, 4)}, false},
        {{Cell(10, 3), Cell(11, 2), Cell(9, 2)}, true},  {{Cell(10, 3), Cell(11, 4), Cell(9, 4)}, false},
        {{Cell(11, 3), Cell(12, 4), Cell(10, 4)}, true}, {{Cell(10, 9), Cell(11, 0), Cell(11, 1)}, false},
        {{Cell(16, 3), Cell(17, 3), Cell(17, 4)}, true}, {{Cell(16, 3), Cell(17, 2), Cell(17, 1)}, false},
    };
    for (const auto& [cells, isGroup] : cases) {
        // Fewer than three joined bubbles give an empty group, so a pair counts as 0 and not as 2.
        EXPECT_EQ(FieldOf(cells).FindGroup(cells.front()).size(), isGroup ? 3u : 0u) << testing::PrintToString(cells);
    }
}

TEST(BubbleRules, SupportSpreadsInOnePassFromTheTopRight) {
    BubbleField field = FieldOf({Cell(16, 4), Cell(15, 4), Cell(14, 4), Cell(14, 3), Cell(14, 2), Cell(14, 5),
                                 Cell(14, 6), Cell(14, 7), Cell(8, 0)});
    // Along row 14 support runs on to the left as far as (14, 2), but to the right it gets only
    // from (14, 5) to (14, 6). So (14, 7) falls although it touches a bubble that stays.
    EXPECT_THAT(field.FallCheckAdvance(), ElementsAre(Cell(8, 0), Cell(14, 7)));
    field.RemoveFallen();
    EXPECT_FALSE(field.At(Cell(14, 7)).isOccupied);
    // The field holds colour 2 alone, so the draw has to give 2.
    EXPECT_EQ(field.BulletRottery(), 2);
}

TEST(BubbleRules, ADropKeepsEachBubbleInItsColumnAndRefillsTheTop) {
    BubbleField field = FieldOf({Cell(4, 9)});
    for (const int row : {3, 2}) {
        EXPECT_FALSE(field.FatalCell());
        // Taken before the drop, while the bubble is still one row higher. Afterwards its x must
        // be the same, although neighbouring rows are offset from each other.
        const Vec2 before = field.Position(Cell(row + 1, 9));
        field.StartDrop();
        for (int frame = 0; frame < 5; ++frame) field.AdvanceDrop();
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
    // Zero degrees is straight up. The limit lies between 84.9, which the sweep below needs to be
    // accepted, and 85.1.
    for (const float degrees : {-85.1f, 85.1f, 180.f}) EXPECT_FALSE(shotAt(degrees));

    BubbleField field;
    field.Deal();
    for (float degrees = -84.9f; degrees < 85; degrees += 0.7f) {
        BubbleShot shot = shotAt(degrees).value();
        std::optional<int> cell;
        // The height limit ends the loop for a shot that sticks nowhere, so the test fails instead
        // of hanging.
        while (!cell && shot.position.y < 424) {
            const Vec2 from = shot.position;
            shot.Advance();
            cell = field.LandingCell(from, shot.position);
        }
        ASSERT_TRUE(cell) << degrees;
        EXPECT_LE(std::abs(field.Position(*cell).x), 216) << degrees;
    }
    EXPECT_FALSE(FieldOf({Cell(10, 0)}).LandingCell({-300, 68}, {-216, 68}));
}

class BubbleGame : public ActionGame {
protected:
    /// Tries a fan of shots in its head, and gives the aim that `rate` likes best.
    Vec2 BestAim(const std::function<float(const BubbleField&, int cell)>& rate) {
        const PuzzleBabble& game = Game<PuzzleBabble>();
        // Sorted by rating, so the best aim is the last. Of equal ratings the later angle replaces
        // the earlier.
        std::map<float, Vec2> aims;
        for (float degrees = -70; degrees <= 70; degrees += 4) {
            const Vec2 aim = BubbleShot::BULLET_DEAFULT_POS + Rotated({0, 200}, degrees);
            BubbleShot shot = BubbleShot::Towards(aim).value();
            // A fresh copy for each shot: the bubble put in below must reach neither the game nor
            // the next try.
            BubbleField field = game.Field();
            for (std::optional<int> cell; !cell && shot.position.y < 400;) {
                const Vec2 from = shot.position;
                shot.Advance();
                if (!(cell = field.LandingCell(from, shot.position))) continue;
                // The bubble has to be in the field before it is rated, as FindGroup starts from
                // its cell.
                field.Put(*cell, game.ShotColor());
                aims[rate(field, *cell)] = aim;
            }
        }
        // Shots that reach the height limit add no aim, so at least one of the fan must have
        // landed.
        return aims.rbegin()->second;
    }

    void Shoot(Vec2 aim) {
        driver.Tap(aim);
        AwaitStep(0);
        driver.Wait(20);
    }
};

TEST_F(BubbleGame, PopsGroupsUntilTheTimeIsUp) {
    const int score = PlayThrough<PuzzleBabble>(ePuzzleBabble, [&](PuzzleBabble& game) {
        EXPECT_EQ(game.CurrentStep(), 0) << "the pause button fired a shot";
        for (int shots = 0; shots < 14; ++shots) {
            // The size of the group outweighs the cell: three bubbles at cell 120 rate 3120, a
            // lone one at cell 165 only 165. Without a group the higher row wins.
            const Vec2 aim = BestAim(
                [](const BubbleField& field, int cell) { return 1000.f * field.FindGroup(cell).size() + cell; });
            driver.Down(aim);
            if (shots == 6) driver.TourShot("PuzzleBabble-aim");
            driver.Up();
            driver.Until([&] { return game.CurrentStep() != 1; });
            driver.Wait(4);
            if (shots == 7) driver.TourShot("PuzzleBabble-play");
            AwaitStep(0);
            driver.Wait(20);
        }
        EXPECT_EQ(Ending(), eFinish);
    });
    EXPECT_GE(score, 150);
}

TEST_F(BubbleGame, ABubbleAtTheBottomCostsTheWholeScore) {
    Start(ePuzzleBabble);
    const PuzzleBabble& game = Game<PuzzleBabble>();
    // Some score must be earned first, or the 0 at the end would not show that it was lost.
    while (game.ShownScore() == 0) {
        Shoot(BestAim([](const BubbleField& field, int cell) { return field.FindGroup(cell).size(); }));
    }
    while (isInPlay()) {
        // The signs are turned round: a shot that pops nothing and lands low is best. Cell 95
        // rates -95 and beats cell 120, while any group falls below -3000, so the bubbles pile up
        // towards the bottom.
        Shoot(
            BestAim([](const BubbleField& field, int cell) { return -1000.f * field.FindGroup(cell).size() - cell; }));
    }
    EXPECT_TRUE(driver.Find<EffectBomb>()->isPlaying());
    driver.TourShot("PuzzleBabble-over");
    EXPECT_EQ(Ending(), eGameOver);
    EXPECT_EQ(AwaitResult(), 0);
    EXPECT_TRUE(game.CheckSucccess());
    EXPECT_FALSE(driver.FindObject("Burst"));
}

TEST_F(BubbleGame, TheEndOfThePlayPutsTheArrowAway) {
    Start(ePuzzleBabble);
    // The finger is never lifted, so only the end of the play can take the arrow away.
    driver.Down({50, 0});
    ASSERT_TRUE(driver.FindObject("Arrow"));
    EXPECT_EQ(Ending(), eFinish);
    EXPECT_FALSE(driver.FindObject("Arrow"));
}

}  // namespace
}  // namespace fluffin
