/*
 * Slides the camera from its rest position toward the target and back, by changing FocusRange by
 * up to 0.05 per update. OnUpdate() moves the camera, then OnLateUpdate() turns it and clears the
 * requests, which both steps read.
 */
#include "pet/model/CameraAdvance.h"

namespace fluffin {
namespace {

constexpr float focusSpeed = 0.05f;
constexpr float kCloseDistance = 3.5f;
constexpr float kMiddleDistance = 5;
constexpr float kLongestRange = 10;
constexpr Vec3 kFaceHeight{0, 1, 0};
constexpr float kMiddleViewHeight = 0.4f;

}  // namespace

REGISTER_COMPONENT(CameraAdvance);

void CameraAdvance::ResetFocus() {
    isFocusMode = false;
    FocusRange = 0;
    Owner().SetPosition(DEFAULT_POSITION);
}

void CameraAdvance::OnUpdate() {
    if (!Target) return;
    const Vec3 aim = Target->Position() + Vec3(0, DEFAULT_POSITION.y, 0);
    if (isFocusMode || isMiddleFocusMode) {
        // For a target at the origin the distance is 5: close focus stops after 1.5, reached in 30
        // updates, and middle focus does not move.
        const float bound = glm::distance(aim, DEFAULT_POSITION) - (isFocusMode ? kCloseDistance : kMiddleDistance);
        FocusRange = Clamp(FocusRange + focusSpeed, 0, bound);
    } else if (FocusRange > 0) {
        FocusRange = Clamp(FocusRange - focusSpeed, 0, kLongestRange);
    } else {
        return;
    }
    Owner().SetPosition(MoveTowards(DEFAULT_POSITION, aim, FocusRange));
}

void CameraAdvance::OnLateUpdate() {
    if (!Target) return;
    if (FocusRange > 0) {
        const Vec3 way = Target->Position() - Owner().Position();
        const Vec3 view = isMiddleFocusMode ? Vec3(way.x, -kMiddleViewHeight, way.z) : way + kFaceHeight;
        // FocusRange is also the weight of the turn, so the first steps turn the camera only a
        // little.
        Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(view), FocusRange));
    }
    isFocusMode = isMiddleFocusMode = false;
}

}  // namespace fluffin
