/*
 * Keeps one ad in stock: a Show ends in Reload whether or not it could present, and the outcome
 * comes through onLoaded.
 */
#include "platform/ads/SecondNetworkInterstitial.h"

namespace fluffin {

void SecondNetworkInterstitial::Load(const std::string& apiKey, const std::string& spotId) {
    m_hasAccount = !apiKey.empty() && !spotId.empty();
    Reload();
}

void SecondNetworkInterstitial::Show() {
    // The exchange comes first, so the loaded ad is used up even when CanServe then refuses.
    const bool canShow = std::exchange(m_isLoaded, false) && CanServe(AdFailure::eSecondNetworkShow);
    Later([this, canShow] { onShown(canShow); });
    if (!canShow) return Reload();

    Present("SecondInterstitial", [this](Click click) {
        Dismiss();
        Later([this, click] { onClicked(click); });
        Reload();
    });
}

void SecondNetworkInterstitial::Reload() {
    Later([this] {
        m_isLoaded = m_hasAccount && CanServe(AdFailure::eSecondNetworkLoad);
        onLoaded(m_isLoaded);
    });
}

}  // namespace fluffin
