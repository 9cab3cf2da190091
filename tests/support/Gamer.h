#pragma once

#include "drive/Driver.h"
#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

/// A player who finds the way from the game centre into a game and back.
class Gamer {
public:
    explicit Gamer(Driver& driver) : m_Driver(driver) {}

    /// Scrolls to the game's button and taps it.
    void TapGame(eMiniGameIDs id);
    /// `TapGame`, and waits for the start window.
    void Open(eMiniGameIDs id);
    /// `Open`, pays, and waits until the game runs.
    void Start(eMiniGameIDs id);
    /// Waits until the result's buttons work, and gives the score shown.
    int AwaitResult();
    void Retry();
    /// Taps a button that leads out of the game, closes any ad, and waits for the selection.
    void LeaveBy(const std::string& button);

    template <class T = MiniGameBase>
    T& Game() const {
        return *m_Driver.Find<T>();
    }
    /// False from the pause window and from the finish telop on.
    bool isInPlay() const { return Game().CurrentStep() < kFirstSharedStep; }

protected:
    /// The steps below this one are each game's own.
    static constexpr int kFirstSharedStep = 50;
    static constexpr int kLongestPlayFrames = 30'000;

private:
    void AwaitRunning();

    Driver& m_Driver;
};

}  // namespace fluffin
