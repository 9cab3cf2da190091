#pragma once

#include <optional>

#include "frame/NativePlugin.h"
#include "platform/net/AnalyticsClient.h"
#include "platform/net/ServiceSettings.h"
#include "platform/scene/Component.h"

namespace fluffin {

/// Carries the analytics client, and connects it on first use.
class CAnalyticsClient : public Component {
public:
    AnalyticsClient& analytics() {
        if (!m_Client) m_Client.emplace(ServiceSettings::Get().trackingId, APPNAME, NativePlugin::GetVersionName());
        return *m_Client;
    }

private:
    static constexpr const char* APPNAME = "Android";

    std::optional<AnalyticsClient> m_Client;
};

}  // namespace fluffin
