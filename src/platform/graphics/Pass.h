#pragma once

#include "platform/graphics/ChangeTracker.h"

namespace fluffin {

namespace Gl {
class Target;
}

/// Which parts of the models a pass takes in. A skinned model moves with its bones from frame to frame; the solid parts
/// of the others mostly stand still, and can be kept in a picture under all that moves or is seen through.
enum class Models { eAll, eStill, eMoving };

/// One camera's turn. Each frame goes over the scene twice: first only to learn what has changed, then to draw that.
struct Pass {
    /// From the world to the clip space of the whole picture.
    Mat4 toClip{1};
    /// Nothing outside it is drawn.
    Rect area = kWholeView;
    /// One of these two is set.
    ChangeTracker* tracker = nullptr;
    const Gl::Target* target = nullptr;
    /// Tells this camera's things from the same things seen by another.
    float cameraDepth = 0;
    Models models = Models::eAll;
};

}  // namespace fluffin
