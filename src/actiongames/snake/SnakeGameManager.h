#pragma once

#include "actiongames/snake/SnakeAlert.h"
#include "actiongames/snake/SnakeEnemy.h"

namespace fluffin {

class Camera;

/// The snakes' world, in the units of its own camera. They move only in `ExecUpdate`; alerts and spawns go on anyway.
class SnakeGameManager : public Component {
public:
    static constexpr float kClearSeconds = 60;

    /// New snakes. The pellets stay as they are, and spawns that are under way still come.
    void GameStart();
    void ExecUpdate();
    Ref<SnakeEnemy> CreateEnemy(Vec2 position);

    /// None once the dead snake has faded.
    Ref<SnakeHead> PlayerHead() const { return m_PlayerHead; }
    /// The pellets that the player has eaten, also after the snake is gone.
    int Score() const { return m_PlayerHead ? m_PlayerHead->Score() : m_LastScore; }
    float SecondsLeft() const { return kClearSeconds - gameTimer; }

    Event onGameOver, onGameClear;

private:
    void Bind(Fields& fields) override;

    void CreatePlayer();
    void OnGameOver();
    void OnGameClear();
    void OnDestroyEnemy();
    Task EnemySpawn();
    Task EnemyRespawn();

    Ref<Camera> gameCamera;
    Ref<Object> playerTemplate;
    Ref<SnakeEnemy> enemyTemplate;
    Ref<SnakeAlert> alert;

    Ref<Object> player;
    Ref<SnakeHead> m_PlayerHead;
    int m_LastScore = 0;
    std::vector<Ref<SnakeEnemy>> enemys;
    float gameTimer = 0;
    int spawnPointIndex = 0;  ///< The edge of the next spawn.
    int enemyCount = 0;       ///< How many of the schedule's snakes have been called.
    bool isGameClear = false;
    bool isGameOver = false;
};

}  // namespace fluffin
