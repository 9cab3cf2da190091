#pragma once

namespace fluffin {

/// What the ad rotation asks of an adapter. By default an adapter passes both filters and has no banners.
class AdsInterface {
public:
    /// Whether it qualifies when a caller does not accept just any style.
    virtual bool isFreeStyleIntersticial() const { return true; }
    /// An interstitial is loaded.
    virtual bool isShowAdsInterstitial() const = 0;
    virtual void ShowAdsInterstitial() = 0;
    /// Every show must come to say yes: the rotation has no time-out.
    virtual bool isEndShow() const = 0;
    virtual bool isSuccessInterSticial() const = 0;
    /// Called once after each show, to prepare the next.
    virtual void RefreshAdsInterSticial() {}

    virtual bool isCenterAdsBannerView() const { return false; }
    virtual void CenterAdsBannerView(bool /*isVisible*/) {}
    virtual bool isSuccessCenterBanner() const { return false; }

    /// A bottom banner is loaded.
    virtual bool isUnderAdsBannerVisible() const { return false; }
    virtual void UnderAdsBannerVisible(bool /*isVisible*/) {}
    virtual bool isSuccessUnderBanner() const { return false; }

    /// Whether it qualifies when a caller needs the player to be able to return freely.
    virtual bool isReturnFreeFlag() const { return true; }

protected:
    ~AdsInterface() = default;
};

}  // namespace fluffin
