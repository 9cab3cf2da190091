#pragma once

#include "frame/ui/WindowSteps.h"
#include "platform/Host.h"

namespace fluffin {

/// The base of a window whose frame grows open and shrinks shut in five frames.
///
/// A window with an `OnCreate` of its own calls `BaseSizeSet` there, then `WindowMinimumSizeSet`.
class WindowAttachment : public Component {
public:
    /// Takes the frame's present size as its full size.
    void BaseSizeSet() { BaseSize = m_Window->Size(); }
    /// Shuts the frame at once.
    void WindowMinimumSizeSet() { SetSizeRate(0); }
    /// One frame of opening; true once it is open.
    bool WindowAugMent() { return BaseWindowResize(kStep, 1); }
    /// One frame of closing; true once it is shut.
    bool WindowContract() { return BaseWindowResize(-kStep, 0); }
    float GetSizeRate() const { return SizeRate; }

protected:
    void Bind(Fields& fields) override { BIND(m_Window); }
    void OnCreate() override { BaseSizeSet(); }

    Ref<Sprite> m_Window;
    Vec2 BaseSize{0};
    float SizeRate = 0;

private:
    static constexpr float kStep = 0.2f;

    bool BaseWindowResize(float speed, float limit);
    void SetSizeRate(float rate);
};

}  // namespace fluffin
