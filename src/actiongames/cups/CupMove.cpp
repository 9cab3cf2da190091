#include "actiongames/cups/CupMove.h"

namespace fluffin {

Vec2 CupMove::Position() const {
    if (isOver()) return TargetPosition;
    if (kind == Kind::eLiner) return Lerp(ProductBasePosition, TargetPosition, progress / LINER_PRODUCT_FRAME);

    // In a roll each cup stands in for its partner, which looks the same, and the pair turns clockwise.
    const float degrees = progress / ROTATION_PRODUCT_FRAME * 180;
    const float reach = (TargetPosition.x - ProductBasePosition.x) / 2;
    const Vec2 offset = kind == Kind::eRoll ? Rotated({reach, 0}, -degrees) : Rotated({-reach, 0}, degrees);
    return (ProductBasePosition + TargetPosition) / 2.f + offset;
}

}  // namespace fluffin
