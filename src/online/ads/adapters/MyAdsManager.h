#pragma once

#include <string>
#include <vector>

#include "online/ads/adapters/AdsInterface.h"
#include "platform/scene/Component.h"

namespace fluffin {

class Sprite;

/// A screen that recommends our other games, one at each show. It is in no rotation.
class MyAdsManager : public Component, public AdsInterface {
public:
    bool isShowAdsInterstitial() const override { return true; }
    void ShowAdsInterstitial() override;
    bool isEndShow() const override { return m_Sequense == Step::eHidden; }
    bool isSuccessInterSticial() const override { return m_isTouchAds; }

private:
    enum class Step { eHidden = 0, eWaitTouch = 10, eClosing = 20 };

    struct AdsInfo {
        bool CanJumpUrl() const { return !m_StoreURL.empty(); }

        std::string m_StoreURL;
        int m_PictFrameIndex = 0;
    };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void i_TouchAds();
    void SetScreenVisible(bool isVisible);
    /// Moves on by `first` entries, and further to one that has a link.
    void Rotate(int first);

    Ref<Object> m_AdsCamera;
    Ref<Sprite> m_AdsBackAlpha;
    Ref<Sprite> m_ADS;
    Ref<Sprite> m_CancelButton;

    std::vector<AdsInfo> m_AdsInfo;
    Step m_Sequense = Step::eHidden;
    size_t m_NowRotationIndex = 0;
    bool m_isTouchAds = false;
};

}  // namespace fluffin
