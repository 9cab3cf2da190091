#pragma once

#include "minigames/frame/MiniGameBase.h"

namespace fluffin {

class SnakeGameManager;

/// Steer a snake to the pellets, and keep its head away from the other snakes.
class SnakeGame : public MiniGameBase {
public:
    static constexpr int POINT_SCORE = 10;

    SnakeGame() : MiniGameBase(eMiniGameIDs::eSnakeGame, {.countdownBelow = ePlay + 1, .firstStep = eReady}) {}

    int ShownScore() const override;

private:
    enum Step { eReady = 10 };

    void Bind(Fields& fields) override;
    void Build() override;
    void StartPlay() override;
    void ExecStep() override;
    Outcome FinishPlay() override;

    Ref<SnakeGameManager> m_SnakeGameManager;
    bool m_isOut = false;  ///< The snakes' world has come to its end, one way or the other.
};

}  // namespace fluffin
