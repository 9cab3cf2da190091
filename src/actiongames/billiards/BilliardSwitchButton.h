#pragma once

#include "frame/ui/buttons/SpriteButton.h"

namespace fluffin {

/// Switches the cue between pulling and pushing, and shows which it is.
class BilliardSwitchButton : public SpriteButton {
public:
    void ShowMode(bool isPull) { m_Sprite->SetFrame(isPull ? kPullFrame : kPushFrame); }

private:
    static constexpr int kPushFrame = 19;
    static constexpr int kPullFrame = 20;
};

}  // namespace fluffin
