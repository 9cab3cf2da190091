#pragma once

#include "online/ads/adapters/AdsInterface.h"
#include "platform/ads/SecondNetworkInterstitial.h"

namespace fluffin {

class SecondNetworkBannerObject;

/// The second network's interstitial and banners. A success is the player going to the advertiser.
class SecondNetworkAdManager : public Component, public AdsInterface {
public:
    bool isShowAdsInterstitial() const override { return m_isEndLoad; }
    void ShowAdsInterstitial() override;
    bool isEndShow() const override { return !m_isShown; }
    bool isSuccessInterSticial() const override { return m_isSuccess; }

    /// The banners exist between these two; without them, the operations below do nothing and answer false.
    void SetUpBanner();
    void DeleteBanner();

    bool isCenterAdsBannerView() const override { return static_cast<bool>(m_BannerObject); }
    void CenterAdsBannerView(bool isVisible) override;
    bool isSuccessCenterBanner() const override;
    bool isUnderAdsBannerVisible() const override { return static_cast<bool>(m_BannerObject); }
    void UnderAdsBannerVisible(bool isVisible) override;
    bool isSuccessUnderBanner() const override;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnFinishLoadInterstitialAd(bool isSuccess);
    void OnShowInterstitialAd(bool isSuccess);
    void OnClickInterstitialAd(SecondNetworkInterstitial::Click kind);

    Ref<SecondNetworkInterstitial> m_Interstitial;
    Ref<SecondNetworkBannerObject> m_BannerObject;
    bool m_isEndLoad = false;
    bool m_isSuccess = false;
    bool m_isShown = false;
};

}  // namespace fluffin
