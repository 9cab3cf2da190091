#pragma once

#include "platform/ads/AdSurface.h"

namespace fluffin {

/// The video service. It raises no events; its caller polls.
class VideoAdService : public AdSurface {
public:
    static VideoAdService& Instance() { return Single<VideoAdService>("VideoAdService"); }

    void Initialize(const std::string& gameId, bool isTestMode);
    /// Its only placement is "video".
    bool isReady(std::string_view placement) const;
    /// Does nothing unless the placement is ready. The video closes by itself at its end.
    void Show(std::string_view placement);
    bool isShowing() const { return isPresenting(); }

private:
    void OnUpdate() override;

    bool m_isInitialized = false;
};

}  // namespace fluffin
