#pragma once

namespace fluffin {

struct StartupAd {
    /// How an ad ended, as told to the main manager's `Click`.
    enum class eAD_CLICK { eAD, eCLOSE, eERROR };
};

}  // namespace fluffin
