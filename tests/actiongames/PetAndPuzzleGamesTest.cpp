/*
 * Plays the pipe, exchange, cup, chase, snake and festival games through the driver. Helpers read
 * the live game state and turn it into the next touch: a cell that completes a line, a plan to
 * enclose the pet, the nearest pellet, or a point ahead of a moving plate. Most plays are run to
 * their result, and the score is compared with an exact value where the moves fix it, or with a
 * lower bound where chance has a part. State that a later step changes or removes is copied before
 * that step.
 */
#include "actiongames/cups/CupAgain.h"
#include "actiongames/escape/Chase.h"
#include "actiongames/exchange/ExChangeTray.h"
#include "actiongames/exchange/ExChanger.h"
#include "actiongames/festival/Festival.h"
#include "actiongames/festival/FestivalBullet.h"
#include "actiongames/festival/FestivalPetManager.h"
#include "actiongames/festival/FestivalTarget.h"
#include "actiongames/pipes/PipeConnect.h"
#include "actiongames/snake/EnergyManager.h"
#include "actiongames/snake/SnakeGame.h"
#include "actiongames/snake/SnakeGameManager.h"
#include "minigames/MiniGameFixture.h"
#include "pet/PetModelManager.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;
using PetAndPuzzleGames = MiniGameFixture;

TEST_F(PetAndPuzzleGames, PipesBringWaterToThePetAndScoreTheTimeLeft) {
    float timeLeft = 0;
    const int score = PlayThrough<PipeConnect>(ePipeConnect, [&](PipeConnect& game) {
        game.DebugReset();
        game.DebugRootVisible(false);
        driver.TourShot("PipeConnect-play");
        const PipeBoard& board = game.Board();
        for (const auto& [cell, entry, exit] : board.BestAnswer()) {
            // Each pipe of the answer is tapped at least once, even if it already lies right, and
            // then until its openings match. The check of the step ends the tapping once the
            // finished route has moved the game on.
            do {
                driver.Tap(game.CellPosition(cell));
            } while (game.CurrentStep() == 0 && board.Pipe(cell).Openings() != (entry | exit));
        }
        // Read as soon as the route is complete, because the score is a sixth of this value with
        // the fraction dropped: 3000 gives 500 and 2999 gives 499.
        timeLeft = game.TimeLeft();
        AwaitStep(36);
        driver.TourShot("PipeConnect-water");
        AwaitStep(43);
        // The pet's position is in world units, 80 screen units each.
        EXPECT_FLOAT_EQ(driver.Pet().GetPosition().x, game.CellPosition(board.Goal()).x / 80);
        driver.Wait(25);
        driver.TourShot("PipeConnect-drink");
    });
    EXPECT_GT(score, 400);
    EXPECT_EQ(score, static_cast<int>(timeLeft / 6));
}

/// A settled block that completes a line when it becomes that kind.
std::optional<int> WinningCell(const ExChangeBoard& board, int kind) {
    for (int cell = 0; cell < ExChangeBoard::kCells; ++cell) {
        // The exchange is tried on a temporary copy, so the search leaves the game's board as it
        // was.
        if (board.m_StaticBlocks.at(cell) && !ExChangeBoard(board).Exchange(cell, kind).empty()) return cell;
    }
    return std::nullopt;
}

TEST_F(PetAndPuzzleGames, ExchangeIsWonByLastingAndLostByOverflowing) {
    const int score = PlayThrough<ExChanger>(eExChange, [&](ExChanger& game) {
        const ExChangeTray& tray = *driver.Find<ExChangeTray>();
        driver.Tap(ExChangeBoard::CellPosition(0));
        driver.Tap(Vec2(100, 100));
        EXPECT_FALSE(tray.GetItemID());

        // Gives the blocks time to pile up before the first move.
        driver.Wait(900);
        for (int move = 0; isInPlay(); ++move) {
            // An empty tray is treated as kind 0 here, so the first tap may just pick up a block.
            const auto cell = WinningCell(game.Board(), tray.GetItemID().value_or(0));
            driver.Tap(ExChangeBoard::CellPosition(cell.value_or(move % 7)));
            if (move == 3) driver.TourShot("ExChanger-play");
            driver.Wait(90);
        }
        driver.Wait(2);
        EXPECT_TRUE(game.CheckSucccess());
    });
    EXPECT_GE(score, 200);

    // Left alone, the pile overflows: the result is 0 although time remains.
    Start(eExChange);
    EXPECT_EQ(AwaitResult(), 0);
    EXPECT_GT(Game().TimeLeft(), 0);
    EXPECT_FALSE(Game().CheckSucccess());
}

TEST_F(PetAndPuzzleGames, CupsMultiplyWithHitsAndAMissEndsThePlay) {
    constexpr int kGuessing = 10;
    const int score = PlayThrough<CupAgain>(eCupAgain, [&](CupAgain& game) {
        // The number of cups expected before each of the five guesses. It must be checked first,
        // since the right cup is looked up by its index among them.
        for (const size_t cups : {2, 2, 3, 3, 4}) {
            AwaitStep(kGuessing);
            ASSERT_EQ(game.ActiveCups().size(), cups);
            // The position is copied before the tap, so that the pet can be compared with the
            // place where the cup stood when chosen.
            const Vec2 cup = game.ActiveCups()[game.Bingo()].Cup().Position();
            driver.TourShot("CupAgain-guess");
            driver.Tap(cup);
            AwaitStep(32);
            EXPECT_NEAR(driver.Pet().GetPosition().x * 80, cup.x, 4);
            driver.TourShot(fmt::format("CupAgain-play{}", cups));
        }
        AwaitStep(kGuessing);
        // The sixth round has four cups, and the next index, wrapping from 3 to 0, is sure to be a
        // wrong one.
        driver.Tap(game.ActiveCups()[(game.Bingo() + 1) % 4].Cup().Position());
        AwaitStep(101);
        driver.Wait(2);
        EXPECT_FALSE(game.CheckSucccess());
    });
    // The miss ends the play without taking away what the five hits earned.
    EXPECT_EQ(score, 500);

    // A play without any guess runs to its result and still counts as a success, unlike one ended
    // by a miss.
    Start(eCupAgain);
    AwaitResult();
    EXPECT_TRUE(Game().CheckSucccess());
}

/// The cells to block, the last one first, to enclose the pet within so many turns.
std::optional<std::vector<int>> PlanEnclosure(const ChaseBoard& board, int turns) {
    if (turns == 0 || board.isPetOnBorder()) return std::nullopt;
    for (int direction = 0; direction < 6; ++direction) {
        const int cell = ChaseBoard::Neighbour(board.PetCell(), static_cast<eEscapeDirection>(direction));
        // Each branch plays on its own copy, so a failed try needs no undoing. Both Block and
        // StepPet run in the order of a real turn.
        ChaseBoard next = board;
        if (!next.Block(cell)) continue;
        auto plan = next.StepPet() ? PlanEnclosure(next, turns - 1) : std::vector<int>();
        // This gives the first plan found within the limit, which need not be the shortest.
        if (!plan) continue;
        plan->push_back(cell);
        return plan;
    }
    return std::nullopt;
}

TEST_F(PetAndPuzzleGames, EscapeScoresTheTurnsSavedUnlessThePetGetsAway) {
    int turns = 0;
    const int score = PlayThrough<Chase>(ePetChase, [&](Chase& game) {
        driver.Tap(ChaseBoard::CellPosition(game.Board().PetCell()));
        EXPECT_EQ(game.ShownScore(), 0);
        // If no plan of 14 turns or fewer exists, value() throws and the test fails here.
        std::vector<int> plan = PlanEnclosure(game.Board(), 14).value();
        turns = static_cast<int>(plan.size());
        // The plan is stored back to front, so taking cells from its end plays them in the right
        // order.
        for (; !plan.empty(); plan.pop_back()) {
            if (plan.size() == 2) driver.TourShot("Chase-play");
            driver.Tap(ChaseBoard::CellPosition(plan.back()));
        }
    });
    EXPECT_EQ(score, (30 - turns) * 10);

    Start(ePetChase);
    // Blocks cells in numerical order without regard to the pet, until the game leaves step 0.
    for (int cell = 0; cell < ChaseBoard::kCells && Game().CurrentStep() == 0; ++cell) {
        driver.Tap(ChaseBoard::CellPosition(cell));
    }
    EXPECT_TRUE(Game<Chase>().Board().isPetOnBorder());
    EXPECT_EQ(AwaitResult(), 0);
    EXPECT_GT(Game().TimeLeft(), 0);
}

constexpr float kSnakeScale = 62.5f;

/// A point given from the head, which looks along +x.
Vec2 Ahead(const SnakeHead& head, Vec2 offset) {
    // The offset is turned by the head's rotation before it is added, so {0, 1} is one unit to the
    // side whichever way the snake looks.
    return head.Position() + Rotated(offset, head.Get<Sprite>()->Rotation());
}

/// Leaves out pellets inside the snake's turning circles, which it would orbit for ever.
Vec2 NearestPellet(const SnakeHead& head) {
    // Starts at a far-off point, which is also the answer when no pellet qualifies, so that the
    // snake still gets a direction.
    Vec2 nearest(100);
    for (const Ref<Energy>& pellet : EnergyManager::Instance->Pellets()) {
        const Vec2 position = pellet->Owner().Position();
        // The circles are centred one unit to either side of the head. A pellet 0.5 from such a
        // centre is left out, one at 0.7 is not.
        const auto isCircled = [&](float side) { return glm::distance(position, Ahead(head, {0, side})) < 0.6f; };
        if (pellet->isEaten() || position.y > 5 || isCircled(1) || isCircled(-1)) continue;
        if (glm::distance(position, head.Position()) < glm::distance(nearest, head.Position())) nearest = position;
    }
    return nearest;
}

class SnakeGames : public MiniGameFixture {
protected:
    SnakeGameManager& World() const { return *driver.Find<SnakeGameManager>(); }
    void RemoveRivals() {
        // Rivals keep appearing, so a long play has to call this again and again.
        for (const Ref<SnakeEnemy>& rival : driver.All<SnakeEnemy>()) rival->Destroy();
    }
};

TEST_F(SnakeGames, TheSnakeEatsAndGrowsUntilTheTimeIsUp) {
    const int score = PlayThrough<SnakeGame>(eSnakeGame, [&](SnakeGame& game) {
        const SnakeHead& head = *World().PlayerHead();
        driver.Down({0, 0});
        while (isInPlay()) {
            RemoveRivals();
            // Pellets are in world units and touches in screen units: a pellet at x = 2 is touched
            // at 125.
            driver.Move(NearestPellet(head) * kSnakeScale);
            if (head.Score() < 21) {
                // The body starts with 3 parts and gains one at a score of 6 and another at 13, so
                // a score of 8 means 4 parts. From 21 on the length is no longer checked.
                ASSERT_EQ(head.BodyCount(), 3 + (head.Score() >= 6) + (head.Score() >= 13));
            }
        }
        driver.Up();
        EXPECT_EQ(game.TimeLeft(), 0);
    });
    EXPECT_GE(score, 130);
}

TEST_F(SnakeGames, AHeadOnCrashKillsBothAndTheScoreOutlivesTheSnake) {
    Start(eSnakeGame);
    const Ref<SnakeHead> head = World().PlayerHead();
    driver.Down({0, 0});
    for (int frame = 0; frame < 330; ++frame) driver.Move(NearestPellet(*head) * kSnakeScale);
    driver.TourShot("SnakeGame-play");
    driver.Up();
    RemoveRivals();

    // Two rivals on one spot don't harm each other.
    const Vec2 farOff(head->Position().x > 0 ? -3 : 3, head->Position().y > 0 ? -5 : 4);
    // Both are placed away from the player, on the other side of the field, so only their own
    // contact could kill them.
    const Ref<SnakeEnemy> rival = World().CreateEnemy(farOff);
    const Ref<SnakeEnemy> twin = World().CreateEnemy(farOff);
    driver.Wait(5);
    EXPECT_FALSE(rival->Head().isDying());

    // With the twin gone, the pellets counted later come from one rival and the player alone.
    twin->Destroy();
    const auto countPellets = [] {
        return std::ranges::count(EnergyManager::Instance->Pellets(), false, &Energy::isEaten);
    };
    const auto pellets = countPellets();
    // Puts the rival's head 0.45 units in front of the player's, close enough for both to die
    // within three frames.
    rival->Head().Owner().SetPosition(Ahead(*head, {0.45f, 0}));
    driver.Wait(3);
    EXPECT_TRUE(head->isDying());
    EXPECT_TRUE(rival->Head().isDying());
    EXPECT_EQ(countPellets(), pellets + 8);
    // Saved now, because the head is destroyed before the result arrives and its Ref then tests
    // false.
    const int score = head->Score() * 10;
    EXPECT_GT(score, 0);
    EXPECT_EQ(AwaitResult(), score);
    EXPECT_FALSE(head);
    EXPECT_EQ(Game().ShownScore(), score);
}

TEST(SnakeScene, RunsTheWorldByItself) {
    Driver driver({.settings = {.scene = "Scenes/SnakeTest"}});
    driver.Until([&] { return bool(driver.Find<SnakeEnemy>()); }, 130, "the first rival");
    EXPECT_TRUE(driver.FindText("58."));
}

/// Where to touch so that the ball meets a plate; none if that is out of reach.
std::optional<Vec2> LeadShot(const FestivalTarget& plate) {
    const Vec3 position = plate.Owner().Position();
    // The ball covers 0.225 units of depth a frame, starting from 5: a plate at depth 14 is
    // reached after 40 frames.
    const float frames = (position.z - 5) / 0.225f;
    // Takes the plate's x at that moment and projects it onto the screen. At depth 14, x = 1.8 and
    // a velocity of 0.01 give 2.2, and so a touch at about 123.
    const float x = (position.x + plate.Velocity() * frames) / (position.z - 5) / 1.5f * 752;
    if (plate.isStealth() || std::abs(x) > 230) return std::nullopt;
    return Vec2(x, 0);
}

TEST_F(PetAndPuzzleGames, TheStallScoresPlatesByRowAndReplacesThem) {
    const int score = PlayThrough<Festival>(eFestival, [&](Festival& game) {
        driver.Key("back");
        EXPECT_EQ(driver.Find<FestivalPetManager>()->Breed(), kDog + 1);
        driver.Tap(Vec2(0, 370));
        EXPECT_EQ(game.CurrentStep(), 0);

        // The wait stands in the loop header so that it also runs after `continue`; otherwise time
        // would stand still while no shot is possible.
        for (int shots = 0; isInPlay(); driver.Wait()) {
            const FestivalTarget& plate = *game.Targets().at(Random::Range(0, 8));
            const std::optional<Vec2> aim = LeadShot(plate);
            if (!aim) continue;
            // The plate's points are read before the shot, since a plate that is hit gets
            // replaced. The comparison allows for more, in case other plates fall too.
            const int least = game.ShownScore() + plate.GetCalcScore();
            driver.Down(*aim);
            if (++shots == 2) driver.TourShot("Festival-aim");
            driver.Up();
            driver.Until([&] { return game.ShownScore() >= least || !isInPlay(); }, 150, "the plate to fall");
            driver.Wait(6);
            if (shots == 2) driver.TourShot("Festival-play");
            driver.Wait(100);
            EXPECT_EQ(game.Targets().size(), 8u);
            EXPECT_LE(driver.All<FestivalBullet>().size(), 2u);
        }
    });
    EXPECT_GE(score, 100);
}

}  // namespace
}  // namespace fluffin
