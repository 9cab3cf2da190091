/*
 * Keeps a rewarded video in supply and tracks its show with two flags. Closing a video requests
 * the next one and a failed load starts a delayed retry, so both paths lead back to
 * RequestRewardBasedVideo.
 */
#include "online/ads/adapters/NetworkRewardAdRequestManager.h"

#include "platform/ads/NetworkRewardedVideo.h"
#include "platform/net/Http.h"

namespace fluffin {
namespace {

constexpr float kRetrySeconds = 30;

}  // namespace

REGISTER_COMPONENT(NetworkRewardAdRequestManager);

void NetworkRewardAdRequestManager::OnCreate() {
    NetworkAd::Initialize(ServiceSettings::Get().adApplicationId);
    m_rewardvideo = NetworkRewardedVideo::Instance();
    m_rewardvideo->onRewarded.AddListener([this] { HandleRewardBasedVideoRewarded(); });
    m_rewardvideo->onClosed.AddListener([this] { HandleRewardBasedVideoRewardedClosed(); });
    m_rewardvideo->onFailedToLoad.AddListener([this] { StartTask(_waitConnectReward()); });
    // Comes last, so that the events of the first load find their listeners.
    RequestRewardBasedVideo();
}

void NetworkRewardAdRequestManager::OnDestroy() {
    m_rewardvideo.Destroy();
}

bool NetworkRewardAdRequestManager::isShowAdsInterstitial() const {
    return m_rewardvideo->isLoaded();
}

void NetworkRewardAdRequestManager::ShowAdsInterstitial() {
    if (!isShowAdsInterstitial()) return;
    // Both flags are set before the call, so that an event during it has the last word.
    m_isShowReardVideo = true;
    m_isLastShow = false;
    m_rewardvideo->Show();
}

void NetworkRewardAdRequestManager::RequestRewardBasedVideo() {
    const ServiceSettings& settings = ServiceSettings::Get();
    m_rewardvideo->Load({settings.adTestDevices}, settings.adVideoUnit);
}

void NetworkRewardAdRequestManager::HandleRewardBasedVideoRewarded() {
    m_isShowReardVideo = false;
    m_isLastShow = true;
}

void NetworkRewardAdRequestManager::HandleRewardBasedVideoRewardedClosed() {
    // Also ends a show closed before its reward. m_isLastShow is left alone: it is true only if
    // the reward came first.
    m_isShowReardVideo = false;
    RequestRewardBasedVideo();
}

Task NetworkRewardAdRequestManager::_waitConnectReward() {
    do {
        // Waits before the first check too, which keeps retries at least 30 seconds apart. A
        // connection that returns after 70 seconds is noticed at 90.
        co_await Seconds(kRetrySeconds);
    } while (!Http::isReachable());
    RequestRewardBasedVideo();
}

}  // namespace fluffin
