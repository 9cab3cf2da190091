/*
 * Fits the snakes' world into the steps of a minigame: the ready step leads straight into play,
 * which updates the world each frame and watches for its end. Build hooks the world's two end
 * events to one flag, which StartPlay clears for a new round.
 */
#include "actiongames/snake/SnakeGame.h"

#include "actiongames/snake/SnakeGameManager.h"

namespace fluffin {

REGISTER_COMPONENT(SnakeGame);

int SnakeGame::ShownScore() const {
    // 3 pellets show as 30 points.
    return m_SnakeGameManager->Score() * POINT_SCORE;
}

void SnakeGame::Bind(Fields& fields) {
    MiniGameBase::Bind(fields);
    BIND(m_SnakeGameManager);
}

void SnakeGame::Build() {
    const auto endOn = [this](Event& event, const char* logLine) {
        // The listener outlives endOn, so it copies the pointer, which stays valid because the log
        // lines are string literals.
        event.AddListener([this, logLine] {
            Log::Line(logLine);
            m_isOut = true;
        });
    };
    endOn(m_SnakeGameManager->onGameOver, "GameOvers");
    endOn(m_SnakeGameManager->onGameClear, "GameClears");
}

void SnakeGame::StartPlay() {
    m_isOut = false;
    m_SnakeGameManager->GameStart();
}

void SnakeGame::ExecStep() {
    if (Sequence == eReady) return GoTo(ePlay);

    m_SnakeGameManager->ExecUpdate();
    if (isTimeUp() || m_isOut) GoTo(eResult);
    // A pause only puts the end off: it is found again afterwards.
    if (TouchStopButton()) GoTo(ePause);
}

MiniGameBase::Outcome SnakeGame::FinishPlay() {
    return {.score = ShownScore(), .state = isTimeUp() ? eFinishState::eTIME_OUT : eFinishState::eGAMEOVER};
}

}  // namespace fluffin
