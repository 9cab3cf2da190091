/*
 * Answers a load later with a success or a failure event; the flag is set before the hook and
 * listeners run.
 */
#include "platform/ads/NetworkAd.h"

namespace fluffin {

void NetworkAd::Load(const AdRequest&, const std::string& unitId) {
    if (s_ApplicationId.empty() || unitId.empty() || !CanServe(m_Failure)) return RaiseLater(onFailedToLoad);
    Later([this] {
        m_isLoaded = true;
        OnAdLoaded();
        onLoaded.Invoke();
    });
}

}  // namespace fluffin
