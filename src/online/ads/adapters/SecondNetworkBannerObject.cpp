/*
 * Holds the centre and bottom banners and remembers for each whether it was clicked. Both are
 * shown and hidden through one function, which is handed the click flag of the banner it switches.
 */
#include "online/ads/adapters/SecondNetworkBannerObject.h"

#include "platform/ads/SecondNetworkBanner.h"
#include "platform/scene/Fields.h"

namespace fluffin {
namespace {

void Switch(SecondNetworkBanner& banner, bool isVisible, bool& isClicked) {
    if (!isVisible) return banner.Hide();
    // Reset only on showing, so a click can still be asked for after the banner is hidden.
    isClicked = false;
    banner.Show();
    banner.Resume();
}

}  // namespace

REGISTER_COMPONENT(SecondNetworkBannerObject);

void SecondNetworkBannerObject::Bind(Fields& fields) {
    BIND(m_Banner, m_UnderBanner);
}

void SecondNetworkBannerObject::OnStart() {
    m_Banner->onClicked.AddListener([this] { m_isCenterBannerClicked = true; });
    m_UnderBanner->onClicked.AddListener([this] { m_isUnderBannerClicked = true; });
}

void SecondNetworkBannerObject::SetBannerVisible(bool isVisible) {
    Switch(*m_Banner, isVisible, m_isCenterBannerClicked);
}

void SecondNetworkBannerObject::SetUnderBanner(bool isVisible) {
    Switch(*m_UnderBanner, isVisible, m_isUnderBannerClicked);
}

}  // namespace fluffin
