#pragma once

#include "platform/Host.h"

namespace fluffin {

class PlayerUI;

/// Coins that fly to the status bar.
class CoinThorwer : public Component {
public:
    void InitiazeAction(int /*coins*/, Vec2 /*start*/, Vec2 /*target*/, bool /*deleteAfterwards*/) {}
    void SetPlayerUI(Ref<PlayerUI>) {}
    void SetAddDelay(float /*frames*/) {}
};

}  // namespace fluffin
