#pragma once

#include "platform/ads/NetworkAd.h"

namespace fluffin {

/// A full-screen ad that shows once. A tap on it raises leaving and then closed; its close button only closed.
class NetworkInterstitial : public NetworkAd {
public:
    NetworkInterstitial() : NetworkAd(AdFailure::eNetworkInterstitial) {}

    /// Does nothing unless it is loaded.
    void Show();

    Event onOpening;
    Event onLeavingApplication;
    Event onClosed;
};

}  // namespace fluffin
