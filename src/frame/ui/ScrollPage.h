#pragma once

#include "platform/scene/Component.h"
#include "platform/sprites/Sprite.h"

namespace fluffin {

/// A help page taller than the screen, which follows the finger one to one, and the wheel. Its sprite pivots on its
/// top edge.
/// A page that overrides `Bind` or `OnCreate` calls these first.
class ScrollPage : public Component {
public:
    /// One frame of dragging; the press may be anywhere on the screen.
    void MoveWindow();

protected:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    Ref<Sprite> m_Window;

private:
    /// Moves the page up by `distance`, within its length.
    void Scroll(float distance);

    Vec2 BASE_POS{0};
    float m_ScroolSize = 0;
    float m_NowMovedScrool = 0;
    Vec2 m_touchPos{0};
    bool isMoveMode = false;
};

}  // namespace fluffin
