#include "actiongames/snake/Energy.h"

#include "actiongames/snake/SnakeField.h"
#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

/// A pellet lies this far inside the field, so that the player's snake can reach every one.
constexpr Vec2 kInset{0.04f};
constexpr Vec2 kLow = SnakeField::kLow + kInset;
constexpr Vec2 kHigh = SnakeField::kHigh - kInset;
constexpr float kHiddenSeconds = 5;
constexpr float kFadeInSeconds = 1;

}  // namespace

REGISTER_COMPONENT(Energy);

Vec2 Energy::RandomPosition() {
    return {Random::Range(kLow.x, kHigh.x), Random::Range(kLow.y, kHigh.y)};
}

bool Energy::isEaten() const {
    return !Get<Collider2D>()->isEnabled();
}

Task Energy::Respawn() {
    const Ref<Sprite> sprite = Get<Sprite>();
    Get<Collider2D>()->SetEnabled(false);
    sprite->SetAlpha(0);
    sprite->SetPosition(RandomPosition());
    // Another snack grows in its place.
    sprite->SetFrame((sprite->Frame() + 1) % kSnacks);
    co_await Seconds(kHiddenSeconds);

    sprite->Actions().Run("Grow", Action::FadeIn(kFadeInSeconds));
    co_await Seconds(kFadeInSeconds);
    Get<Collider2D>()->SetEnabled(true);
}

}  // namespace fluffin
