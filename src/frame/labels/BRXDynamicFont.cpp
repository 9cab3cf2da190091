/*
 * Adds byte-wise opacity and conversions between the parent's space and the world's to a text
 * sprite. An object without a parent counts as lying in the world's space, so its points come back
 * unchanged.
 */
#include "frame/labels/BRXDynamicFont.h"

#include <cmath>

namespace fluffin {

REGISTER_COMPONENT(BRXDynamicFont);

void BRXDynamicFont::SetAlpha(float alpha) {
    constexpr float kFullByte = 255;
    // Cuts down instead of rounding: 0.5 * 255 = 127.5 becomes 127, about 0.498.
    SetTintColor(TintColor().WithAlpha(std::trunc(Clamp01(alpha) * kFullByte) / kFullByte));
}

Rect BRXDynamicFont::GetRect(bool isLocal) const {
    const Rect world = WorldRect();
    if (!isLocal) return world;
    const Vec2 centre = fromWorld(world.Centre());
    // The difference of two converted points cancels the parent's position and leaves the size in
    // its space.
    return Rect::Around(centre, fromWorld(world.Centre() + world.Size()) - centre);
}

Vec2 BRXDynamicFont::toWorld(Vec2 point) const {
    const Ref<Object> parent = Owner().Parent();
    return parent ? Vec2(parent->ToWorld({point, 0})) : point;
}

Vec2 BRXDynamicFont::fromWorld(Vec2 point) const {
    const Ref<Object> parent = Owner().Parent();
    return parent ? Vec2(parent->ToLocal({point, 0})) : point;
}

}  // namespace fluffin
