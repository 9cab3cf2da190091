/*
 * Presents ads from its bound spot, at the start if the template asks for it; a tap raises
 * onClicked and leaves the banner up.
 */
#include "platform/ads/SecondNetworkBanner.h"

#include "platform/scene/Fields.h"

namespace fluffin {

REGISTER_COMPONENT(SecondNetworkBanner);

void SecondNetworkBanner::Bind(Fields& fields) {
    BIND(m_Spot, m_isAutomaticDisplay);
}

void SecondNetworkBanner::OnStart() {
    if (m_isAutomaticDisplay) Show();
}

void SecondNetworkBanner::Show() {
    if (!CanServe(AdFailure::eSecondNetworkLoad)) return;
    Present(m_Spot, [this](AdView::Target) { RaiseLater(onClicked); });
}

void SecondNetworkBanner::Resume() {
    if (isPresenting()) Show();
}

}  // namespace fluffin
