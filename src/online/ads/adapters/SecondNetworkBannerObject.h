#pragma once

#include "platform/scene/Component.h"

namespace fluffin {

class SecondNetworkBanner;

/// The second network's centre and bottom banners. It lives while the player is among the mini games.
class SecondNetworkBannerObject : public Component {
public:
    void SetBannerVisible(bool isVisible);
    void SetUnderBanner(bool isVisible);

    /// Since that banner was last shown.
    bool m_isCenterBannerClicked = false;
    bool m_isUnderBannerClicked = false;

private:
    void Bind(Fields& fields) override;
    void OnStart() override;

    Ref<SecondNetworkBanner> m_Banner;
    Ref<SecondNetworkBanner> m_UnderBanner;
};

}  // namespace fluffin
