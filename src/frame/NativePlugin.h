#pragma once

#include "platform/time/DateTime.h"

namespace fluffin {

/// What the game asks of the application around it.
class NativePlugin {
public:
    /// Heads every save file, and names this version to the backend.
    static const char* GetVersionName();

    /// Notes that the next ad may come in three minutes of server time.
    static void AdsRefrashTime();

    static inline DateTime m_ReAdsTime;
};

}  // namespace fluffin
