#pragma once

#include "platform/sprites/Sprite.h"

namespace fluffin {

/// Grows or shrinks a window while the dark backdrop behind it fades in or out.
class DimmingWindow {
public:
    DimmingWindow() = default;
    /// Hides the window, whose present size is its full size. Opening and closing each take `ticks`.
    DimmingWindow(Ref<Sprite> window, Ref<Sprite> backdrop, float ticks);

    /// Shows the window at no height, ready to open.
    void Prepare();
    /// One frame of each; true when it is done.
    bool Open();
    bool Close();
    void SetVisible(bool isVisible);

private:
    /// From 0 to 1.
    float Advance();
    void SetOpenness(float openness);

    Ref<Sprite> m_Window;
    Ref<Sprite> m_Backdrop;
    Vec2 m_FullSize{0};
    float m_Duration = 1;
    float m_ActionCount = 0;
};

}  // namespace fluffin
