#include "actiongames/snake/Energy.h"

#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

constexpr Vec2 kReach{3.36f, 6.16f};
constexpr float kHiddenSeconds = 5;
constexpr float kFadeInSeconds = 1;

}  // namespace

REGISTER_COMPONENT(Energy);

Vec2 Energy::RandomPosition() {
    return {Random::Range(-kReach.x, kReach.x), Random::Range(-kReach.y, kReach.y)};
}

bool Energy::isEaten() const {
    return !Get<Collider2D>()->isEnabled();
}

Task Energy::Respawn() {
    const Ref<Sprite> sprite = Get<Sprite>();
    Get<Collider2D>()->SetEnabled(false);
    sprite->SetAlpha(0);
    sprite->SetPosition(RandomPosition());
    co_await Seconds(kHiddenSeconds);

    sprite->Actions().Run("Grow", Action::FadeIn(kFadeInSeconds));
    co_await Seconds(kFadeInSeconds);
    Get<Collider2D>()->SetEnabled(true);
}

}  // namespace fluffin
