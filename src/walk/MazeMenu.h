#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The walk's status bar.
class MazeMenu : public Component {
public:
    void SetLeadText(int) {}
};

}  // namespace fluffin
