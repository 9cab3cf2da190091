/*
 * Keeps the bait at the lower end of the line as the line's length changes.
 */
#include "shops/prizes/FishFoodObject.h"

namespace fluffin {

REGISTER_COMPONENT(FishFoodObject);

void FishFoodObject::Bind(Fields& fields) {
    BIND(m_Line, m_FishFood);
}

void FishFoodObject::i_LineChangeLength(float length) {
    const Vec2 before = m_Line->Size();
    m_Line->SetSize({before.x, length});
    // Growing from 100 to 130 moves the bait by -30, which is down.
    m_FishFood->Move({0, before.y - length});
}

void FishFoodObject::SetAlpha(float alpha) {
    m_Line->SetAlpha(alpha);
    m_FishFood->SetAlpha(alpha);
}

}  // namespace fluffin
