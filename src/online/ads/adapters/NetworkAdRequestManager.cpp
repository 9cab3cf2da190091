/*
 * Loads an interstitial and a bottom banner and turns their events into the flags that the
 * adapter's questions read. The banner is requested once, at the start, and from then on shown or
 * hidden. The interstitial is replaced by a new object at each refresh.
 */
#include "online/ads/adapters/NetworkAdRequestManager.h"

#include "platform/ads/NetworkBanner.h"
#include "platform/ads/NetworkInterstitial.h"
#include "platform/core/Log.h"

namespace fluffin {

REGISTER_COMPONENT(NetworkAdRequestManager);

void NetworkAdRequestManager::OnStart() {
    NetworkAd::Initialize(ServiceSettings::Get().adApplicationId);
    RequestBanner();
    // The banner loads unseen and appears only through UnderAdsBannerVisible.
    m_bannerView->Hide();
    RequestInterstitial();
}

bool NetworkAdRequestManager::isShowAdsInterstitial() const {
    return m_interstitial && m_interstitial->isLoaded();
}

void NetworkAdRequestManager::ShowAdsInterstitial() {
    if (!isShowAdsInterstitial()) return Log::Line("読み込みはまだ終わってません");
    // Cleared before the call, so that it cannot wipe out a close event that arrives during it.
    isAdsPrintEnd = false;
    m_interstitial->Show();
}

void NetworkAdRequestManager::UnderAdsBannerVisible(bool isVisible) {
    if (isVisible) {
        m_bannerView->Show();
    } else {
        m_bannerView->Hide();
    }
}

void NetworkAdRequestManager::RequestBanner() {
    m_bannerView.Destroy();
    m_bannerView = Object::Create("NetworkBanner", Owner())->Add<NetworkBanner>();
    m_bannerView->onLeavingApplication.AddListener([this] { m_Banner_Result = eNETWORK_RESULT::eResult_Success; });
    m_bannerView->onLoaded.AddListener([this] { m_isAdsUnderBannerLoaded = true; });
    m_bannerView->Load({}, ServiceSettings::Get().adBannerUnit);
}

void NetworkAdRequestManager::RequestInterstitial() {
    // Reset with the request and not with the show: the result stays readable from closing until
    // the refresh.
    m_Interstitial_Result = eNETWORK_RESULT::eResult_Wait;
    m_interstitial.Destroy();
    m_interstitial = Object::Create("NetworkInterstitial", Owner())->Add<NetworkInterstitial>();
    m_interstitial->onLeavingApplication.AddListener(
        [this] { m_Interstitial_Result = eNETWORK_RESULT::eResult_Success; });
    m_interstitial->onClosed.AddListener([this] { isAdsPrintEnd = true; });
    // Comes after the listeners, so that no event of this load is missed.
    m_interstitial->Load({}, ServiceSettings::Get().adInterstitialUnit);
}

}  // namespace fluffin
