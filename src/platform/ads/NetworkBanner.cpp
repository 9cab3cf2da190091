/*
 * Presents a banner once it is loaded and not hidden; the load is not used up, so Show works again
 * after Hide.
 */
#include "platform/ads/NetworkBanner.h"

namespace fluffin {

void NetworkBanner::Show() {
    m_isHidden = false;
    if (!isLoaded() || isPresenting()) return;
    Present("Banner", [this](AdView::Target) { RaiseLater(onLeavingApplication); });
}

void NetworkBanner::Hide() {
    m_isHidden = true;
    Dismiss();
}

void NetworkBanner::OnAdLoaded() {
    if (!m_isHidden) Show();
}

}  // namespace fluffin
