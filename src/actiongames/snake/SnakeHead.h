#pragma once

#include "actiongames/snake/SnakeBody.h"
#include "platform/core/Event.h"

namespace fluffin {

/// Moves a snake, eats for it and dies with it. Snakes whose objects have the same name pass through each other.
class SnakeHead : public SnakePart {
public:
    /// From now on it turns towards this point.
    void AimAt(Vec2 point);
    /// One frame of the head and its segments.
    void Move();
    void PlusScore();

    /// The pellets eaten.
    int Score() const { return score; }
    int BodyCount() const { return static_cast<int>(bodys.size()); }

    /// Raised when it has run into a snake of the other side and begun to die.
    Event onHit;

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void CreateBody();
    void Die();

    Ref<SnakeBody> snakeBody;
    float moveSpeed = 3;  ///< Units a second.
    float rotSpeed = 3;   ///< Degrees a frame.
    int firstBodyCount = 3;

    std::vector<Ref<SnakeBody>> bodys;  ///< The newest last.
    int score = 0;
    int nextBodyScore = 0;  ///< The pellets still needed for another segment.
    float heading = 90;     ///< Degrees counter-clockwise from +x.
    float direction = 0;    ///< The heading that it wants.
    bool inField = false;   ///< Once in, it cannot leave.
};

}  // namespace fluffin
