/*
 * Wires the manager's two endings to the log before it starts the game, then steps the game and
 * copies its score and time into the texts.
 */
#include "actiongames/snake/SnakeTestScene.h"

#include "actiongames/snake/SnakeGameManager.h"
#include "frame/consts/MiniGames.h"
#include "platform/core/Math.h"

namespace fluffin {

REGISTER_COMPONENT(SnakeTestScene);

void SnakeTestScene::Bind(Fields& fields) {
    BIND(m_Manager, txtScore, txtTime);
}

void SnakeTestScene::OnStart() {
    m_Manager->onGameClear.AddListener([] { Log::Line("GameClear"); });
    m_Manager->onGameOver.AddListener([] { Log::Line("GameOver"); });
    m_Manager->GameStart();
}

void SnakeTestScene::OnUpdate() {
    // Comes before the texts are set, so that they show this frame's values.
    m_Manager->ExecUpdate();
    txtScore->SetText(std::to_string(m_Manager->Score()));
    txtTime->SetText(fmt::format(Consts::MINIGAME_TIME_PRINT, m_Manager->SecondsLeft()));
}

}  // namespace fluffin
