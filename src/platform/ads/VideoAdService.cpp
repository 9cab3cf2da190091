/*
 * Plays one video at a time for a caller that polls; a tap on any target or the end of the video
 * dismisses it.
 */
#include "platform/ads/VideoAdService.h"

namespace fluffin {

void VideoAdService::Initialize(const std::string& gameId, bool /*isTestMode*/) {
    // An empty id changes nothing, so without an earlier good one isReady stays false.
    if (!gameId.empty()) Later([this] { m_isInitialized = true; });
}

bool VideoAdService::isReady(std::string_view placement) const {
    return m_isInitialized && placement == "video" && !isShowing() && CanServe(AdFailure::eVideoService);
}

void VideoAdService::Show(std::string_view placement) {
    if (isReady(placement)) Present("Video", [this](AdView::Target) { Dismiss(); });
}

void VideoAdService::OnUpdate() {
    if (isShowing() && View().isPlayedOut()) Dismiss();
}

}  // namespace fluffin
