#pragma once

#include "platform/ads/AdSurface.h"

namespace fluffin {

/// A banner view of the second network. Its template gives its spot, which is the folder of its ads and so also
/// fixes its size and position, and whether it displays by itself.
class SecondNetworkBanner : public AdSurface {
public:
    void Show();
    void Hide() { Dismiss(); }
    /// Goes on to its next ad, if it is showing.
    void Resume();

    Event onClicked;

private:
    void Bind(Fields& fields) override;
    void OnStart() override;

    std::string m_Spot;
    bool m_isAutomaticDisplay = false;
};

}  // namespace fluffin
