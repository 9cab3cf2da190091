/*
 * Spends one load on each showing and polls the view for its end; a flag limits the reward to one
 * a showing.
 */
#include "platform/ads/NetworkRewardedVideo.h"

namespace fluffin {

void NetworkRewardedVideo::Show() {
    if (!TakeLoaded()) return;
    m_isRewarded = false;
    Present("Video", [this](AdView::Target) {
        Dismiss();
        RaiseLater(onClosed);
    });
}

void NetworkRewardedVideo::OnUpdate() {
    if (m_isRewarded || !isPresenting() || !View().isPlayedOut()) return;
    m_isRewarded = true;
    RaiseLater(onRewarded);
}

}  // namespace fluffin
