#pragma once

#include "online/ads/adapters/AdsInterface.h"
#include "platform/scene/Component.h"

namespace fluffin {

class NetworkRewardedVideo;

/// Keeps one rewarded video of the first network loaded. Its show ends as soon as the reward is granted.
class NetworkRewardAdRequestManager : public Component, public AdsInterface {
public:
    bool isShowAdsInterstitial() const override;
    void ShowAdsInterstitial() override;
    bool isEndShow() const override { return !m_isShowReardVideo; }
    bool isSuccessInterSticial() const override { return m_isLastShow; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void RequestRewardBasedVideo();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoRewardedClosed();
    Task _waitConnectReward();

    Ref<NetworkRewardedVideo> m_rewardvideo;
    bool m_isShowReardVideo = false;
    /// The last video granted its reward.
    bool m_isLastShow = false;
};

}  // namespace fluffin
