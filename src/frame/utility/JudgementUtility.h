#pragma once

#include "platform/sprites/Sprite.h"

namespace fluffin {

/// Hit tests in the units of the virtual screen. A point on an edge is outside; boxes that touch overlap.
struct JudgementUtility {
    struct Margins {
        float left, top, right, bottom;
    };

    static bool JudgementPointToSprite(Vec2 point, Ref<Sprite> sprite) { return sprite->Contains(point); }
    static bool JudgementPointToSprite(Vec2 point, Ref<Sprite> sprite, Margins margins);
    static bool JudgementPointToRect(Vec2 point, Rect rect) { return rect.Contains(point); }
    /// Here the rectangle's y is its TOP edge.
    static bool JudgementPointToRect2(Vec2 point, Rect rect);

    /// Whether the centres are no farther apart than the diagonal of a square as wide as `first`.
    static bool JudgementSpriteToSprite_verEqualSprite(Ref<Sprite> first, Ref<Sprite> second);
    /// Whether two boxes overlap once their sizes are multiplied by `sizeRate`.
    static bool JudgementSpriteToSprite(Ref<Sprite> first, Ref<Sprite> second, float sizeRate);
    static bool JudgementVector2ToVector2(Vec2 centre1, Vec2 centre2, Vec2 size1, Vec2 size2, float sizeRate);
};

}  // namespace fluffin
