#pragma once

#include "platform/Host.h"
#include "platform/graphics/Camera.h"
#include "platform/sprites/ClipSprite.h"

namespace fluffin {

/// Fills the bars beside the virtual screen, when the screen is of another shape, with the game's own paper.
/// The camera that draws them sees the whole screen in virtual units; the bars take no press.
class ScreenMargin : public Component {
private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    Ref<Camera> m_Camera;
    /// Top, bottom, left and right.
    std::array<Ref<ClipSprite>, 4> m_Bars;
    std::array<Ref<Sprite>, 4> m_Edges;
};

}  // namespace fluffin
