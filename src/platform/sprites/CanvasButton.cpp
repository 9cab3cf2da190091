/*
 * Finds the button under a point by walking the draw list backwards, so that what is drawn last is
 * asked first.
 */
#include "platform/sprites/CanvasButton.h"

#include "platform/graphics/DrawList.h"

namespace fluffin {

REGISTER_COMPONENT(CanvasButton);

Ref<CanvasButton> CanvasButton::At(Vec2 position) {
    const DrawList list;
    const std::vector<Sprite*> sprites = list.SpritesInOrder();
    for (const Sprite* sprite : sprites | std::views::reverse) {
        const Ref<CanvasButton> button = sprite->Get<CanvasButton>();
        // A sprite without a live button does not end the search.
        if (button && button->isLive() && sprite->Contains(position)) return button;
    }
    return {};
}

}  // namespace fluffin
