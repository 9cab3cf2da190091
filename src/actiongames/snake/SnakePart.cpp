/*
 * Ends a snake: the flag and the collider change at once, while a task fades the sprite for one
 * second before it destroys the parent object.
 */
#include "actiongames/snake/SnakePart.h"

#include "platform/physics/Collider.h"

namespace fluffin {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void SnakePart::Wither() {
    isDestroy = true;
    Get<Collider2D>()->SetEnabled(false);
    StartTask(Fade());
}

Task SnakePart::Fade() {
    Get<Sprite>()->Actions().Run("Fade", Action::FadeOut(kFadeSeconds));
    co_await Seconds(kFadeSeconds);
    Owner().Parent()->Destroy();
}

}  // namespace fluffin
