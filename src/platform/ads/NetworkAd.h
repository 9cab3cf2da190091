#pragma once

#include <string>
#include <vector>

#include "platform/ads/AdSurface.h"

namespace fluffin {

struct AdRequest {
    std::vector<std::string> testDevices;
};

/// An ad of the first network. Loads fail until the network has an application id, and without a unit id.
class NetworkAd : public AdSurface {
public:
    static void Initialize(std::string applicationId) { s_ApplicationId = std::move(applicationId); }

    void Load(const AdRequest& request, const std::string& unitId);
    bool isLoaded() const { return m_isLoaded; }

    Event onLoaded;
    Event onFailedToLoad;

protected:
    explicit NetworkAd(AdFailure failure) : m_Failure(failure) {}

    virtual void OnAdLoaded() {}
    /// Uses up the loaded ad. False when there is none.
    bool TakeLoaded() { return std::exchange(m_isLoaded, false); }

private:
    static inline std::string s_ApplicationId;

    AdFailure m_Failure;
    bool m_isLoaded = false;
};

}  // namespace fluffin
