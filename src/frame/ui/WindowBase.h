#pragma once

#include "frame/ui/WindowSteps.h"
#include "platform/Host.h"

namespace fluffin {

/// Like `WindowAttachment`, but slower: thirteen frames each way.
class WindowBase : public Component {
public:
    static constexpr float RESIZE_SPEED = 0.08f;

    /// Takes the frame's present size as its full size.
    void WindowBaseSizeSet() { WINDOW_SIZE = m_Window->Size(); }
    /// Shuts the frame at once.
    void WindowMinimumSizeSet() { WindowResize(-SizeRate); }
    /// One frame of opening; true once it is open.
    bool WindowAugMent() { return WindowResize(RESIZE_SPEED); }
    /// One frame of closing; true once it is shut.
    bool WindowContract() { return WindowResize(-RESIZE_SPEED); }

protected:
    void Bind(Fields& fields) override { BIND(m_Window); }
    void OnCreate() override { WindowBaseSizeSet(); }

    Ref<Sprite> m_Window;
    Vec2 WINDOW_SIZE{0};
    float SizeRate = 0;

private:
    bool WindowResize(float speed);
};

}  // namespace fluffin
