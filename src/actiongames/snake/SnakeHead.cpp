/*
 * Turns and moves the head, then pulls the segments along, and settles what it touches. Pellets
 * raise the score and lengthen the snake, while a part of another snake kills it and raises onHit.
 * Everything that moves or touches stops counting once it is dying.
 */
#include "actiongames/snake/SnakeHead.h"

#include "actiongames/snake/EnergyManager.h"
#include "actiongames/snake/SnakeField.h"
#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

/// A new segment costs this many pellets more than the snake has segments.
constexpr int kGrowthSurcharge = 3;

bool isInField(Vec2 point) {
    return glm::all(glm::lessThan(SnakeField::kLow, point)) && glm::all(glm::lessThan(point, SnakeField::kHigh));
}

}  // namespace

REGISTER_COMPONENT(SnakeHead);

void SnakeHead::AimAt(Vec2 point) {
    const Vec2 way = point - Position();
    direction = std::atan2(way.y, way.x) * kDegreesPerRadian;
}

void SnakeHead::Move() {
    if (isDying()) return;

    const float turn = DeltaAngle(heading, direction);
    // A difference below one turning step is left alone, or the heading would swing to and fro
    // across its goal.
    if (std::abs(turn) >= rotSpeed) heading = Repeat(heading + std::copysign(rotSpeed, turn), 360);
    Get<Sprite>()->SetRotation(heading);

    const Vec2 next = Position() + Rotated({moveSpeed * kFrameTime, 0}, heading);
    // Holds the answer from the previous frame, so a head is clamped from the frame after it is
    // found inside. A snake still coming in is not clamped and so doesn't jump to the edge.
    const bool isFencedIn = inField;
    inField = inField || isInField(Position());
    Owner().SetPosition(isFencedIn ? glm::clamp(next, SnakeField::kLow, SnakeField::kHigh) : next);
    // From the tail forwards, so that each segment but the first follows where the part before it
    // was a frame ago.
    for (auto body = bodys.rbegin(); body != bodys.rend(); ++body) (*body)->Follow();
}

void SnakeHead::PlusScore() {
    ++score;
    if (--nextBodyScore <= 0) CreateBody();
}

void SnakeHead::Bind(Fields& fields) {
    BIND(snakeBody);
    BIND_OPTIONAL(moveSpeed, rotSpeed, firstBodyCount);
}

void SnakeHead::OnCreate() {
    for (int i = 0; i < firstBodyCount; ++i) CreateBody();
}

void SnakeHead::OnTriggerEnter(Collider& other) {
    if (isDying()) return;

    // Pellets come first, or they would be judged by their parent's name like a snake.
    if (const Ref<Energy> pellet = other.Get<Energy>()) {
        PlusScore();
        pellet->Next();
    } else if (other.Owner().Parent()->Name() != Owner().Parent()->Name()) {
        Die();
        onHit.Invoke();
    }
}

void SnakeHead::CreateBody() {
    // Refers to the part itself, not to its entry in the list, so it stays valid when the list
    // grows.
    SnakePart& tail = bodys.empty() ? static_cast<SnakePart&>(*this) : *bodys.back();
    bodys.emplace_back(Spawn(snakeBody, Owner().Parent()))->SetTarget(tail);
    // With 3 segments the next costs 6 pellets, the one after it 7.
    nextBodyScore = BodyCount() + kGrowthSurcharge;
}

/// Every part leaves a pellet.
void SnakeHead::Die() {
    const auto wither = [](SnakePart& part) {
        EnergyManager::Instance->Emit(part.Position());
        part.Wither();
    };
    wither(*this);
    for (auto body = bodys.rbegin(); body != bodys.rend(); ++body) wither(**body);
}

}  // namespace fluffin
