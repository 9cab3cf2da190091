/*
 * Steers a snake head by a countdown that runs only while ExecUpdate is called. It starts at zero,
 * so the first call picks a point.
 */
#include "actiongames/snake/SnakeEnemy.h"

namespace fluffin {
namespace {

constexpr Vec2 kRoam{3.6f, 6.4f};
constexpr float kShortestSeconds = 1;
constexpr float kLongestSeconds = 3;

}  // namespace

REGISTER_COMPONENT(SnakeEnemy);

void SnakeEnemy::ExecUpdate() {
    time -= kFrameTime;
    if (time <= 0) {
        // AimAt fixes a heading, so the snake goes on past the point until the next choice.
        snakeHead->AimAt({Random::Range(-kRoam.x, kRoam.x), Random::Range(-kRoam.y, kRoam.y)});
        time = Random::Range(kShortestSeconds, kLongestSeconds);
    }
    snakeHead->Move();
}

void SnakeEnemy::Bind(Fields& fields) {
    BIND(snakeHead);
}

}  // namespace fluffin
