#pragma once

#include "frame/Global.h"
#include "platform/Host.h"

namespace fluffin {

/// A lead that flies to the status bar and is added there.
class MagicStarBox : public Component {
public:
    void SetTargetPositionAndActionStart(Ref<Sprite> /*target*/, int leads) {
        Global::GetInstance().AddTotalLife(leads);
        Destroy();
    }
};

}  // namespace fluffin
