/*
 * Runs a round of the snakes' world: the player's snake follows the pointer, and computer snakes
 * come in on a schedule and again after they die. Each spawn is a task that flashes a warning at
 * one edge and then puts the snake there. The round ends when the player's head is hit or the
 * clock is full, after which ExecUpdate does nothing until GameStart.
 */
#include "actiongames/snake/SnakeGameManager.h"

#include "platform/graphics/Camera.h"

namespace fluffin {
namespace {

using Edge = SnakeAlert::Edge;

/// When each computer snake is called, in seconds.
constexpr std::array<float, 5> kSchedule = {0, 5, 15, 30, 50};
constexpr float kRespawnSeconds = 5;
// Outside SnakeField, so that snakes enter from beyond its edges.
constexpr Vec2 kOutskirts{3.8f, 6.6f};

Vec2 SpawnPoint(Edge edge) {
    if (edge == Edge::eUp || edge == Edge::eDown) {
        return {Random::Range(-kOutskirts.x, kOutskirts.x), edge == Edge::eUp ? kOutskirts.y : -kOutskirts.y};
    }
    return {edge == Edge::eRight ? kOutskirts.x : -kOutskirts.x, Random::Range(-kOutskirts.y, kOutskirts.y)};
}

}  // namespace

REGISTER_COMPONENT(SnakeGameManager);

void SnakeGameManager::GameStart() {
    Log::Line("GameStart");
    isGameClear = false;
    isGameOver = false;
    DestroyAll(enemys);
    CreatePlayer();
    // The schedule's first snake is called right here, so ExecUpdate goes on with the second, at 5
    // seconds.
    enemyCount = 1;
    gameTimer = 0;
    StartTask(EnemySpawn());
}

void SnakeGameManager::ExecUpdate() {
    if (isGameClear || isGameOver) return;

    m_PlayerHead->AimAt(gameCamera->ScreenToWorld({Input::ScreenPosition(), 0}));
    m_PlayerHead->Move();
    for (const Ref<SnakeEnemy>& enemy : enemys) {
        // A snake that has been destroyed leaves an empty entry in the list.
        if (enemy) enemy->ExecUpdate();
    }

    gameTimer = std::min(gameTimer + kFrameTime, kClearSeconds);
    if (enemyCount < std::ssize(kSchedule) && gameTimer >= kSchedule.at(enemyCount)) {
        ++enemyCount;
        StartTask(EnemySpawn());
    }
    if (gameTimer >= kClearSeconds) OnGameClear();
}

Ref<SnakeEnemy> SnakeGameManager::CreateEnemy(Vec2 position) {
    const Ref<SnakeEnemy> enemy = enemys.emplace_back(Spawn(enemyTemplate, Owner()));
    enemy->Head().onHit.AddListener([this] { OnDestroyEnemy(); });
    enemy->Owner().SetPosition(position);
    return enemy;
}

void SnakeGameManager::Bind(Fields& fields) {
    BIND(gameCamera, playerTemplate, enemyTemplate, alert);
}

void SnakeGameManager::CreatePlayer() {
    player.Destroy();
    player = Spawn(playerTemplate, Owner());
    m_PlayerHead = player->GetBelow<SnakeHead>();
    // Each new head has its own event and needs its own listener.
    m_PlayerHead->onHit.AddListener([this] { OnGameOver(); });
}

void SnakeGameManager::OnGameOver() {
    // Saved while the head still exists, for Score to use once it is gone.
    m_LastScore = m_PlayerHead->Score();
    isGameOver = true;
    onGameOver.Invoke();
}

void SnakeGameManager::OnGameClear() {
    isGameClear = true;
    onGameClear.Invoke();
}

void SnakeGameManager::OnDestroyEnemy() {
    StartTask(EnemyRespawn());
}

Task SnakeGameManager::EnemySpawn() {
    const auto edge = static_cast<Edge>(spawnPointIndex);
    // Advanced before the wait, so that overlapping spawns get different edges. After the right
    // edge comes the upper one again.
    spawnPointIndex = (spawnPointIndex + 1) % static_cast<int>(Edge::eMax);
    const Vec2 point = SpawnPoint(edge);
    co_await alert->Flash(edge, point);
    CreateEnemy(point);
}

Task SnakeGameManager::EnemyRespawn() {
    co_await Seconds(kRespawnSeconds);
    co_await EnemySpawn();
}

}  // namespace fluffin
