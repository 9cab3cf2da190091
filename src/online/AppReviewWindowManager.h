#pragma once

#include "frame/ui/WindowBase.h"

namespace fluffin {

/// Asks the player for a review.
class AppReviewWindowManager : public WindowBase {
public:
    void ExecUpdate() {}
    bool isActionEnd() const { return true; }
};

}  // namespace fluffin
