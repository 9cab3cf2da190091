/*
 * Idles until the item is reserved, then raises and fades its picture as the count runs to its
 * end.
 */
#include "walk/field/SetItem.h"

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr float ACTION_FRAME = 60;
constexpr Vec2 kRisePerFrame{0, 1};

}  // namespace

void SetItem::OnUpdate() {
    if (!m_IsReserve) return;
    if (CountTicks(m_Product, ACTION_FRAME)) Destroy();
    const Ref<Sprite> picture = Get<Sprite>();
    picture->Move(kRisePerFrame);
    // At 15 of 60 the alpha is 0.75.
    picture->SetAlpha(1 - m_Product / ACTION_FRAME);
}

}  // namespace fluffin
