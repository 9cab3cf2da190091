#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/sprites/TextSprite.h"

namespace fluffin {

/// One group or topic of the help screen: a bar that slides in from the right and bounces when pressed.
class HelpTextBar : public Component {
public:
    /// Waits right of the screen at height `y`.
    void Initialize(std::string_view text, float y);
    /// Moves one screen width to the left (-1) or right (1).
    void Slide(int direction);
    bool isSliding() const;
    /// Lies `distance` above its own height.
    void SetScroll(float distance) { m_Bar->SetY(BasePosition.y + distance); }
    /// True in the frame in which the pointer is released over it.
    bool Touch();

    /// How everything on the help screen moves aside.
    static Action SlideAction(int direction);

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Ref<Sprite> m_Bar;
    Ref<TextSprite> m_Text;
    Vec2 BasePosition{0};
};

}  // namespace fluffin
