#pragma once

#include <gtest/gtest.h>

#include "support/Gamer.h"
#include "support/PreparedGame.h"

namespace fluffin {

/// A player in the game centre on the first day, when all games are open, with coins and a healthy pet.
class MiniGameFixture : public testing::Test, protected Gamer {
protected:
    static constexpr int kCoins = 500;

    MiniGameFixture();

    /// The whole road of a game, with checks on coins and on what is left behind: starts it from the selection,
    /// pauses and resumes, calls `play`, waits for the result, retries, waits for that result too, and leaves.
    /// `play` scores by touch; if it returns before the end, the clock does the rest. Gives the first play's score.
    template <class T>
    int PlayThrough(eMiniGameIDs id, const std::function<void(T&)>& play) {
        return PlayThroughAny(id, [&] { play(Game<T>()); });
    }

    /// Taps the pause button until the game is in a step that takes it.
    void Pause();
    void PauseAndResume();
    /// Waits until the game is in that step of its own, or has left its own steps.
    void AwaitStep(int step);
    /// Taps, and waits until the game takes touches again.
    void TapAndWait(Vec2 position);

    /// Gives the games that start afterwards another text for a template or a stage file.
    static void ReplaceResource(const std::string& path, const std::string& text);
    /// The same for one field of a template, from false to true.
    static void SwitchOn(const std::string& path, const std::string& field);

    static int& Coins();

    PreparedGame driver;

private:
    int PlayThroughAny(eMiniGameIDs id, const std::function<void()>& play);
    int AwaitResultAndCheckBonus(eMiniGameIDs id);
    void AwaitFinishTelop();
};

}  // namespace fluffin
