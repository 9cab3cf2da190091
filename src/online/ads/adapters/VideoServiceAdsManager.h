#pragma once

#include "online/ads/adapters/AdsInterface.h"
#include "platform/scene/Component.h"

namespace fluffin {

/// The video service's ad. Every show counts as a success.
class VideoServiceAdsManager : public Component, public AdsInterface {
public:
    bool isShowAdsInterstitial() const override;
    void ShowAdsInterstitial() override;
    bool isEndShow() const override;
    bool isSuccessInterSticial() const override { return true; }

private:
    void Bind(Fields& fields) override;
    void OnStart() override;

    bool testMode = false;
};

}  // namespace fluffin
