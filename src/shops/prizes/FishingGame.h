#pragma once

#include <string_view>

#include "frame/Consts.h"
#include "platform/Host.h"

namespace fluffin {

/// The scene in which the pet fishes out a walk's prize.
class FishingGame : public Component {
public:
    void Initialize(int /*breed*/, Consts::eItemTypes, int /*code*/, std::string_view /*name*/) {}
    void GrimmWorld(float /*x*/, float /*y*/) {}
    bool isEnd() const { return true; }
};

}  // namespace fluffin
