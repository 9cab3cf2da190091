#pragma once

#include "platform/ads/AdSurface.h"

namespace fluffin {

/// The second network's one full-screen ad. Once it has been asked to load, it loads again after each show.
class SecondNetworkInterstitial : public AdSurface {
public:
    using Click = AdView::Target;

    static SecondNetworkInterstitial& Instance() { return Single<SecondNetworkInterstitial>("SecondNetworkAd"); }

    void Load(const std::string& apiKey, const std::string& spotId);
    /// Ends with a click of any kind or, when nothing could be shown, with `onShown(false)`.
    void Show();

    std::function<void(bool isSuccess)> onLoaded = [](bool) {};
    std::function<void(bool isSuccess)> onShown = [](bool) {};
    std::function<void(Click)> onClicked = [](Click) {};

private:
    void Reload();

    bool m_hasAccount = false;
    bool m_isLoaded = false;
};

}  // namespace fluffin
