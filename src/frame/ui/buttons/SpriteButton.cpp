/*
 * Turns the pointer into a button state once a frame: `Update` picks the state, and `Become`
 * stores it and calls the matching hook. `UP` and `OUT_OF_RANGE` give way to another state in the
 * next processed frame.
 */
#include "frame/ui/buttons/SpriteButton.h"

#include "frame/Controls.h"
#include "frame/consts/Screen.h"

namespace fluffin {

using enum SpriteButton::eBUTTON_STATE;

void SpriteButton::Update() {
    if (!m_Sprite) {
        Log::Line("スプライトがnullです。");
        return;
    }
    if (m_IgnoreInvisible && !m_Sprite->isVisible()) return;

    if (Input::isPressed()) {
        Become(isPointerOver(m_Sprite) ? DOWN : FREE);
    } else if (m_IsHold && Input::isHeld()) {
        if (m_DragEenable) {
            // Drags skip the pointer test, so a fast pointer cannot lose the button.
            Become(DRAG);
        } else if (!isPointerOver(m_Sprite)) {
            Become(OUT_OF_RANGE);
        }
    } else {
        Become(m_IsHold && Input::isReleased() ? UP : FREE);
    }
}

void SpriteButton::Become(eBUTTON_STATE state) {
    m_ButtonState = state;
    // Leaving the button ends the hold, so sliding back onto it gives `FREE` and a new press is
    // needed.
    m_IsHold = state == DOWN || state == DRAG;
    switch (state) {
    case FREE:
        return OnButtonFree();
    case DOWN:
        return OnButtonDown();
    case DRAG:
        return OnButtonDrag(Input::Position());
    case OUT_OF_RANGE:
        return OnButtonOutOfRange();
    case UP:
        return OnButtonUp();
    }
}

void SpriteButton::OnButtonDown() {
    SetButtonTint(m_Sprite, Consts::TOUCH_COLOR);
}

void SpriteButton::ShowAtRest() {
    SetButtonTint(m_Sprite, Consts::DEFAULT_COLOR);
}

}  // namespace fluffin
