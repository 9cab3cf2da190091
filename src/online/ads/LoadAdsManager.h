#pragma once

#include <vector>

#include "online/ads/HouseAd.h"
#include "platform/scene/Component.h"

namespace fluffin {

class CanvasButton;
class Sprite;

/// Downloads our own ads and the furniture campaign at every start, and shows the ads in turn over the whole screen.
class LoadAdsManager : public Component {
public:
    static LoadAdsManager& GetInstance() { return *s_Instance; }

    /// Whether an ad that has arrived may be shown now.
    bool isCanShow() const { return NextAllowed().has_value(); }
    /// Opens the canvas with the next allowed ad, or hides it.
    void SetAdsVisible(bool isVisible);
    /// The player has closed it. The canvas stays until the caller hides it.
    bool isEnd() const { return m_Sequense == Step::eClosed; }
    /// The player opened the ad's link.
    bool isSucess() const { return m_isSuceess; }
    void SetVisible(bool isVisible) { m_Parents->SetActive(isVisible); }

private:
    enum class Step { eOpen = 0, eClosed = 1000 };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    void ButtonPush() { m_Sequense = Step::eClosed; }
    void ButtonPushOpenLink();
    void ButtonBannerPushOpenLink();
    std::optional<size_t> NextAllowed() const;

    Task LoadSchedule();
    Task LoadPictures();
    Task LoadBannerLink();
    Task LoadImage(const char* fileName, Ref<Sprite> image);
    Task LoadCampaign();

    Ref<Object> m_Parents;
    Ref<Sprite> m_RawImageNativeSize;
    Ref<Sprite> m_RawImageUnderBanner;
    Ref<Sprite> m_RawImageLinkButton;
    Ref<CanvasButton> m_CloseButton;

    std::vector<HouseAd> m_Ads;
    std::string DefaultAdsURL;
    std::string m_BannerURL;
    std::string m_openURL;
    /// Where the next search starts.
    size_t adsIndex = 0;
    Step m_Sequense = Step::eOpen;
    bool m_isSuceess = false;

    static inline Ref<LoadAdsManager> s_Instance;
};

}  // namespace fluffin
