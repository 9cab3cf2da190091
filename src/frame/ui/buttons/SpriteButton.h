#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A button that, unlike those of frame/Controls.h, answers only a press that began on it and never left it.
class SpriteButton {
public:
    enum class eBUTTON_STATE { FREE, DOWN, DRAG, OUT_OF_RANGE, UP };

    explicit SpriteButton(Ref<Sprite> sprite = {}) : m_Sprite(sprite) {}
    virtual ~SpriteButton() = default;

    /// Its owner calls this once a frame.
    void Update();

    eBUTTON_STATE State() const { return m_ButtonState; }
    bool GetButtonDown() const { return m_ButtonState == eBUTTON_STATE::DOWN; }
    bool GetButtonUp() const { return m_ButtonState == eBUTTON_STATE::UP; }
    bool isHold() const { return m_IsHold; }

    Ref<Sprite> m_Sprite;
    /// A held press then reports drags and cannot leave the button.
    bool m_DragEenable = false;
    /// A hidden button then keeps its last state.
    bool m_IgnoreInvisible = true;

protected:
    virtual void OnButtonDown();
    virtual void OnButtonDrag(Vec2 /*position*/) {}
    virtual void OnButtonUp() { ShowAtRest(); }
    virtual void OnButtonOutOfRange() { ShowAtRest(); }
    virtual void OnButtonFree() { ShowAtRest(); }

private:
    void ShowAtRest();
    void Become(eBUTTON_STATE state);

    bool m_IsHold = false;
    eBUTTON_STATE m_ButtonState = eBUTTON_STATE::FREE;
};

}  // namespace fluffin
