#pragma once

#include <gmock/gmock.h>

#include "minigames/MiniGameFixture.h"

namespace fluffin {

/// A player of the action games, who also reads how a play ended.
class ActionGame : public MiniGameFixture {
protected:
    enum Telop { eFinish = 1, eGreat, eTimeUp, eGameOver };

    /// Lets so many frames pass, or fewer if the play ends.
    void Rest(int frames) {
        for (; frames > 0 && isInPlay(); --frames) driver.Wait();
    }

    /// Waits for the finish telop.
    int Ending() {
        const MiniGameBase& game = Game();
        driver.Until([&] { return game.CurrentStep() > 100; }, 10'000, "the end of the play");
        return driver.FindObject("FinishTelop").value().sprite->Frame();
    }
};

}  // namespace fluffin
