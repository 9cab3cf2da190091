/*
 * Declares an adapter that answers from flags set by its ads' events. A show clears the end flag
 * and the close event sets it; the result is separate, and goes back to waiting when the next
 * interstitial is requested.
 */
#pragma once

#include "online/ads/adapters/AdsInterface.h"
#include "platform/scene/Component.h"

namespace fluffin {

class NetworkBanner;
class NetworkInterstitial;

/// The first network's interstitial and bottom banner. A success is the player leaving through the ad.
class NetworkAdRequestManager : public Component, public AdsInterface {
public:
    bool isShowAdsInterstitial() const override;
    void ShowAdsInterstitial() override;
    bool isEndShow() const override { return isAdsPrintEnd; }
    bool isSuccessInterSticial() const override { return m_Interstitial_Result == eNETWORK_RESULT::eResult_Success; }
    void RefreshAdsInterSticial() override { RequestInterstitial(); }

    // The flag alone decides once the banner exists, as nothing takes it back after loading.
    bool isUnderAdsBannerVisible() const override { return m_bannerView && m_isAdsUnderBannerLoaded; }
    void UnderAdsBannerVisible(bool isVisible) override;
    bool isSuccessUnderBanner() const override { return m_Banner_Result == eNETWORK_RESULT::eResult_Success; }

private:
    // Waiting also covers a show that was closed without leaving through the ad; there is no value
    // for failure.
    enum class eNETWORK_RESULT { eResult_Wait, eResult_Success };

    void OnStart() override;

    void RequestBanner();
    void RequestInterstitial();

    Ref<NetworkBanner> m_bannerView;
    Ref<NetworkInterstitial> m_interstitial;
    eNETWORK_RESULT m_Banner_Result = eNETWORK_RESULT::eResult_Wait;
    eNETWORK_RESULT m_Interstitial_Result = eNETWORK_RESULT::eResult_Wait;
    bool isAdsPrintEnd = false;
    bool m_isAdsUnderBannerLoaded = false;
};

}  // namespace fluffin
