/*
 * Reduces hit tests to a point in a rectangle, or to the distance between two centres. Rectangles
 * here have y at the bottom edge.
 */
#include "frame/utility/JudgementUtility.h"

#include <numbers>

namespace fluffin {

// Positive margins widen the target. A left margin of 10 and a right one of 5 move x by -10 and
// add 15 to the width.
bool JudgementUtility::JudgementPointToSprite(Vec2 point, Ref<Sprite> sprite, Margins margins) {
    const Rect rect = sprite->WorldRect();
    return JudgementPointToRect(
        point, {rect.x - margins.left, rect.y - margins.bottom, rect.width + margins.left + margins.right,
                rect.height + margins.bottom + margins.top});
}

bool JudgementUtility::JudgementPointToRect2(Vec2 point, Rect rect) {
    // A top edge of 100 and a height of 40 give a bottom edge of 60.
    return JudgementPointToRect(point, {rect.x, rect.y - rect.height, rect.width, rect.height});
}

bool JudgementUtility::JudgementSpriteToSprite_verEqualSprite(Ref<Sprite> first, Ref<Sprite> second) {
    return glm::distance(first->Position(), second->Position()) <= first->Size().x * std::numbers::sqrt2_v<float>;
}

bool JudgementUtility::JudgementSpriteToSprite(Ref<Sprite> first, Ref<Sprite> second, float sizeRate) {
    return JudgementVector2ToVector2(first->Position(), second->Position(), first->Size(), second->Size(), sizeRate);
}

bool JudgementUtility::JudgementVector2ToVector2(Vec2 centre1, Vec2 centre2, Vec2 size1, Vec2 size2, float sizeRate) {
    const Vec2 gap = glm::abs(centre1 - centre2);
    // Widths of 100 and 50 at a rate of 0.8 reach 60 between centres.
    const Vec2 reach = (size1 + size2) * sizeRate / 2.f;
    return gap.x <= reach.x && gap.y <= reach.y;
}

}  // namespace fluffin
