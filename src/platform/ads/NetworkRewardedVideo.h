#pragma once

#include "platform/ads/NetworkAd.h"

namespace fluffin {

/// The network's one video. It rewards a player who lets it play out, and stays until it is closed.
class NetworkRewardedVideo : public NetworkAd {
public:
    static NetworkRewardedVideo& Instance() { return Single<NetworkRewardedVideo>("NetworkRewardedVideo"); }

    NetworkRewardedVideo() : NetworkAd(AdFailure::eNetworkVideo) {}

    /// Does nothing unless it is loaded.
    void Show();

    Event onRewarded;
    Event onClosed;

private:
    void OnUpdate() override;

    bool m_isRewarded = false;
};

}  // namespace fluffin
