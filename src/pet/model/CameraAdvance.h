#pragma once

#include "platform/scene/Component.h"

namespace fluffin {

/// Moves the 3D camera toward the pet for as long as that is asked for in every frame, and lets it drift back.
class CameraAdvance : public Component {
public:
    static constexpr Vec3 DEFAULT_POSITION{0, 1.4f, -5};

    void SetTarget(Ref<Object> target) { Target = target; }
    void SetFocusMode() { isFocusMode = true; }
    void SetMiddleFocusMode() { isMiddleFocusMode = true; }
    /// Back to the rest position at once; the rotation stays.
    void ResetFocus();

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    Ref<Object> Target;
    bool isFocusMode = false;
    bool isMiddleFocusMode = false;
    float FocusRange = 0;  ///< How far the camera has left its rest position.
};

}  // namespace fluffin
