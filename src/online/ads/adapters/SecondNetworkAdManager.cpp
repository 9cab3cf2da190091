/*
 * Offers one interstitial and a removable pair of banners through the adapter's interface. The
 * interstitial's events set its flags: loading makes it ready, a click ends the show and decides
 * its success, and a failed show ends it at once. Questions about the banners are passed on to the
 * banner object.
 */
#include "online/ads/adapters/SecondNetworkAdManager.h"

#include "online/ads/adapters/SecondNetworkBannerObject.h"
#include "platform/core/Log.h"
#include "platform/scene/Templates.h"

namespace fluffin {

using Click = SecondNetworkInterstitial::Click;

REGISTER_COMPONENT(SecondNetworkAdManager);

void SecondNetworkAdManager::OnStart() {
    const ServiceSettings& settings = ServiceSettings::Get();
    m_Interstitial = SecondNetworkInterstitial::Instance();
    m_Interstitial->Load(settings.secondAdKey, settings.secondAdSpot);
    m_Interstitial->onLoaded = [this](bool isSuccess) { OnFinishLoadInterstitialAd(isSuccess); };
    m_Interstitial->onShown = [this](bool isSuccess) { OnShowInterstitialAd(isSuccess); };
    m_Interstitial->onClicked = [this](Click kind) { OnClickInterstitialAd(kind); };
}

void SecondNetworkAdManager::OnDestroy() {
    m_Interstitial.Destroy();
}

void SecondNetworkAdManager::ShowAdsInterstitial() {
    // The show uses up the loaded ad, so isShowAdsInterstitial says no until another load
    // succeeds.
    m_isEndLoad = false;
    m_isSuccess = false;
    // Set before the call, since a failure reported during it must be able to clear this again.
    m_isShown = true;
    m_Interstitial->Show();
}

void SecondNetworkAdManager::OnFinishLoadInterstitialAd(bool isSuccess) {
    Log::Line("広告のロード完了イベントを受け取りました。");
    m_isEndLoad = isSuccess;
}

void SecondNetworkAdManager::OnShowInterstitialAd(bool isSuccess) {
    Log::Line("広告の表示イベントを受け取りました。");
    // No click will end a show that never appeared.
    if (!isSuccess) m_isShown = false;
}

void SecondNetworkAdManager::OnClickInterstitialAd(Click kind) {
    Log::Line("広告のクリックイベントを受け取りました。");
    // Every kind of click ends the show, but only the one that leads to the advertiser counts as a
    // success.
    m_isSuccess = kind == Click::eAdvertiser;
    m_isShown = false;
}

void SecondNetworkAdManager::SetUpBanner() {
    // Lets a second call replace the banners instead of adding another pair.
    DeleteBanner();
    m_BannerObject = Templates::Instantiate<SecondNetworkBannerObject>("Main/Component/SecondNetworkBannerObject");
    m_BannerObject->Owner().SetParent(Owner());
}

void SecondNetworkAdManager::DeleteBanner() {
    m_BannerObject.Destroy();
}

void SecondNetworkAdManager::CenterAdsBannerView(bool isVisible) {
    if (m_BannerObject) m_BannerObject->SetBannerVisible(isVisible);
}

bool SecondNetworkAdManager::isSuccessCenterBanner() const {
    // The click is remembered by the banner object itself, so ask before DeleteBanner removes it.
    return m_BannerObject && m_BannerObject->m_isCenterBannerClicked;
}

void SecondNetworkAdManager::UnderAdsBannerVisible(bool isVisible) {
    if (m_BannerObject) m_BannerObject->SetUnderBanner(isVisible);
}

bool SecondNetworkAdManager::isSuccessUnderBanner() const {
    return m_BannerObject && m_BannerObject->m_isUnderBannerClicked;
}

}  // namespace fluffin
