#pragma once

#include "platform/ads/NetworkAd.h"

namespace fluffin {

/// A banner of the standard size at the bottom of the screen. It appears on loading, unless it was hidden before.
class NetworkBanner : public NetworkAd {
public:
    NetworkBanner() : NetworkAd(AdFailure::eNetworkBanner) {}

    void Show();
    void Hide();

    Event onLeavingApplication;

private:
    void OnAdLoaded() override;

    bool m_isHidden = false;
};

}  // namespace fluffin
