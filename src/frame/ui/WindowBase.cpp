/*
 * Scales the frame by a rate clamped to 0 and 1, so the thirteenth step of 0.08 lands exactly on
 * the end.
 */
#include "frame/ui/WindowBase.h"

namespace fluffin {

REGISTER_COMPONENT(WindowBase);

bool WindowBase::WindowResize(float speed) {
    SizeRate = Clamp01(SizeRate + speed);
    m_Window->SetSize(WINDOW_SIZE * SizeRate);
    return SizeRate == 0 || SizeRate == 1;
}

}  // namespace fluffin
