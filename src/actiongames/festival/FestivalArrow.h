#pragma once

#include "platform/Host.h"

namespace fluffin {

class Camera;

/// Lies on the floor and points where the ball will go.
class FestivalArrow : public Component {
public:
    /// Follows the pointer.
    void i_AngleUpdate();
    void SetArrowVisible(bool isVisible) { m_Arrow->SetVisible(isVisible); }
    Vec3 GetTargetObject() const { return ArrowTarget; }

private:
    void Bind(Fields& fields) override;

    Ref<Sprite> m_Arrow;
    Ref<Camera> m_Camera;
    Vec3 ArrowTarget{0, 0, 10};
};

}  // namespace fluffin
