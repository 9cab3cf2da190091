/*
 * Hands the ad interface's calls straight to the one shared video service, all under a single
 * placement. `OnStart` must have initialized the service before an ad is asked for. `isEndShow`
 * only negates `isShowing`, so it cannot tell a finished ad from one never begun.
 */
#include "online/ads/adapters/VideoServiceAdsManager.h"

#include "platform/ads/VideoAdService.h"
#include "platform/scene/Fields.h"

namespace fluffin {
namespace {

constexpr std::string_view kPlacementId = "video";

}  // namespace

REGISTER_COMPONENT(VideoServiceAdsManager);

void VideoServiceAdsManager::Bind(Fields& fields) {
    BIND(testMode);
}

void VideoServiceAdsManager::OnStart() {
    VideoAdService::Instance().Initialize(ServiceSettings::Get().videoGameId, testMode);
}

bool VideoServiceAdsManager::isShowAdsInterstitial() const {
    return VideoAdService::Instance().isReady(kPlacementId);
}

void VideoServiceAdsManager::ShowAdsInterstitial() {
    VideoAdService::Instance().Show(kPlacementId);
}

bool VideoServiceAdsManager::isEndShow() const {
    return !VideoAdService::Instance().isShowing();
}

}  // namespace fluffin
