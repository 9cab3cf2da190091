/*
 * Plays the gem puzzle by searching the live pile for linkable chains and tracing them with the
 * pointer. FindChain reads the settled gems, Trace presses and moves along them, and the test
 * itself releases the pointer, because scoring happens only then. The gem game must be stored in
 * m_Game before a search. One test keeps the pile down to the end, the other checks scores, the
 * blast and the overflow.
 */
#include "actiongames/ActionGame.h"
#include "actiongames/gems/GemPuzzle.h"
#include "actiongames/gems/GemPuzzleGem.h"
#include "actiongames/gems/GemTrace.h"

namespace fluffin {
namespace {

using enum eMiniGameIDs;

class GemGame : public ActionGame {
protected:
    using Chain = std::vector<Ref<GemPuzzleGem>>;

    /// The longest chain in the pile, of at most `most` gems.
    Chain FindChain(size_t most, const Chain& start = {}) {
        // Depth-first search: each call tries to lengthen `start` by one gem and recurses. With no
        // longer chain it returns `start` itself, and it stops as soon as `most` gems are reached.
        Chain best = start;
        for (const Ref<GemPuzzleGem>& gem : m_Game->Gems()) {
            if (best.size() == most) break;
            // Gems still moving or lying above 290 are passed over, as are those already in the
            // chain.
            if (!gem->isSettled() || gem->Position().y > 290 || std::ranges::count(start, gem)) continue;
            if (!start.empty() && !start.back()->isLinkable(*gem)) continue;
            Chain longer = start;
            longer.push_back(gem);
            if (longer = FindChain(most, longer); longer.size() > best.size()) best = longer;
        }
        return best;
    }

    /// Shuffles until the pile has such a chain.
    Chain AwaitChain(size_t length) {
        // After 30 shuffles it gives up and returns whatever chain there is, perhaps a shorter
        // one.
        for (int tries = 0; tries < 30 && FindChain(length).size() < length; ++tries) {
            driver.TapObject("Shuffle");
            driver.Wait(30);
        }
        return FindChain(length);
    }

    void Trace(const Chain& chain) {
        driver.Down(chain.at(0)->Position());
        for (const Ref<GemPuzzleGem>& gem : chain) driver.Move(gem->Position());
    }

    Ref<GemPuzzle> m_Game;
};

TEST_F(GemGame, TracingKeepsThePileDownUntilTheTimeIsUp) {
    const int score = PlayThrough<GemPuzzle>(eGemPuzzle, [&](GemPuzzle& game) {
        m_Game = game;
        // One move every two seconds.
        for (int moves = 0; isInPlay(); ++moves) {
            const Chain chain = FindChain(6);
            if (chain.size() < 3) {
                driver.TapObject("Shuffle");
            } else {
                Trace(chain);
                // Moves 15, 16 and 17 all qualify, so a shuffle on one of them doesn't lose the
                // picture.
                if (moves / 3 == 5) driver.TourShot("GemPuzzle-play");
                driver.Up();
            }
            Rest(115);
        }
        EXPECT_EQ(Ending(), eFinish);
    });
    EXPECT_GE(score, 600);
}

TEST_F(GemGame, ChainsCountFromThreeBlastFromFiveAndAnOverflowLosesAll) {
    Start(eGemPuzzle);
    m_Game = Game<GemPuzzle>();
    driver.Wait(900);

    const Chain three = AwaitChain(3);
    // Going back to the first gem cuts the chain, and the second then links again: two gems
    // remain, too few to score.
    Trace({three.at(0), three.at(1), three.at(2), three.at(0), three.at(1)});
    EXPECT_EQ(driver.Find<GemTrace>()->Gems().size(), 2u);
    driver.Up();
    EXPECT_EQ(m_Game->ShownScore(), 0);
    Trace(three);
    driver.Up();
    driver.Wait(2);
    EXPECT_EQ(m_Game->ShownScore(), 30);

    Trace(AwaitChain(5));
    driver.Up();
    // Five gems add 50 to the 30 at once; the blast's points follow within the next frames.
    EXPECT_EQ(m_Game->ShownScore(), 80);
    driver.Wait(6);
    EXPECT_GT(m_Game->ShownScore(), 80);
    driver.TourShot("GemPuzzle-blast");

    Trace(AwaitChain(3));
    // The pointer is still down here, so the game ends in the middle of a trace.
    EXPECT_EQ(Ending(), eGameOver);
    driver.TourShot("GemPuzzle-over");
    driver.Up();
    EXPECT_EQ(AwaitResult(), 0);
    Retry();
    EXPECT_TRUE(driver.Find<GemTrace>()->Gems().empty());

    // The pile must reach the line while new gems still come.
    const float lineY = driver.FindObject("SafeLine")->rect.Centre().y;
    driver.Until([&] { return m_Game->Gems().size() == 78 || !isInPlay(); }, 3000);
    EXPECT_GE(std::ranges::count_if(
                  m_Game->Gems(), [&](const auto& gem) { return gem->isSettled() && gem->Position().y > lineY - 31; }),
              3);
}

}  // namespace
}  // namespace fluffin
