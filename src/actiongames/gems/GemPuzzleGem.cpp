/*
 * Stands between the game's frames and the physics steps for one gem. Pushes and moves are kept as
 * requests and carried out in OnFixedUpdate. The first contact with another gem ends the free
 * fall, and only then can the gem be pushed or shuffled. GemPuzzle asks each frame for the removal
 * mark and the time spent on the line.
 */
#include "actiongames/gems/GemPuzzleGem.h"

#include "frame/Controls.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

constexpr float DEFAULT_GRAVITY_SCALE = 10;
constexpr float kSpinDegreesPerSecond = 100;
constexpr int kClockwisePercent = 50;
constexpr float kBlastRadius = 64;
constexpr float kLinkReach = 1.4f;  // Times the sum of the radii.
constexpr float kMostTicksOnLine = 300;

}  // namespace

REGISTER_COMPONENT(GemPuzzleGem);

// The mark is the body's fixed angle, which a gem has no other use for.
void GemPuzzleGem::Deletes(Vec2 centre) {
    for (const Ref<Collider2D>& collider : OverlapCircle(centre, kBlastRadius)) {
        if (const Ref<Body> body = collider->AttachedBody()) body->SetFixedAngle(true);
    }
}

bool GemPuzzleGem::CheckDeleteGravity() const {
    return m_Rigidbody->isFixedAngle();
}

void GemPuzzleGem::ChangePosition(Vec2 position) {
    // Keeps forces from moving the gem until OnFixedUpdate has put it in its new place.
    m_Rigidbody->SetKinematic(true);
    changePosition = position;
}

void GemPuzzleGem::AddForce(Vec2 impulse) {
    if (!m_isFreeFalls) m_Force = impulse;
}

bool GemPuzzleGem::isLinkable(const GemPuzzleGem& other) const {
    // Two gems of radius 30 link when their centres are less than 84 apart; touching ones are
    // about 60 apart.
    return m_GemType == other.m_GemType &&
           glm::distance(Position(), other.Position()) < kLinkReach * (m_Radius + other.m_Radius);
}

void GemPuzzleGem::WatchSafeLine(float lineY) {
    // Tests the line at the gem's own x. The count never goes down, so two stays of 150 ticks
    // weigh as much as one of 300.
    if (m_Sprite->Contains({Position().x, lineY})) m_SafeLineCounter += Ticks();
}

bool GemPuzzleGem::isOverflowing() const {
    return m_SafeLineCounter >= kMostTicksOnLine;
}

void GemPuzzleGem::Bind(Fields& fields) {
    BIND(m_Rigidbody, m_Sprite, m_GemType);
}

void GemPuzzleGem::OnCreate() {
    m_Radius = Owner().LocalScale().x / 2;
    m_Rigidbody->SetAngularVelocity(Random::Range(0, 100) >= kClockwisePercent ? -kSpinDegreesPerSecond
                                                                               : kSpinDegreesPerSecond);
}

void GemPuzzleGem::OnFixedUpdate() {
    if (const std::optional<Vec2> impulse = std::exchange(m_Force, {})) {
        // Stops the gem first, so that the push sets its motion instead of adding to it.
        m_Rigidbody->SetAngularVelocity(0);
        m_Rigidbody->SetVelocity(Vec2(0));
        m_Rigidbody->AddImpulse(*impulse);
    }
    if (const std::optional<Vec2> position = std::exchange(changePosition, {})) {
        Owner().SetPosition(*position);
        m_Rigidbody->SetKinematic(false);
    }
}

void GemPuzzleGem::OnContact(Collider& other) {
    if (other.Owner().Tag() != "Gem") return;
    m_isFreeFalls = false;
    m_Rigidbody->SetGravityScale(DEFAULT_GRAVITY_SCALE);
}

}  // namespace fluffin
