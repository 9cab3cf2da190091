#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fluffin {

/// Sends hits to the analytics address as form posts, in order. A hit that cannot be delivered is lost.
class AnalyticsClient {
public:
    static constexpr int kLongestDimension = 150;

    AnalyticsClient(std::string trackingId, std::string applicationName, std::string applicationVersion);

    /// Dimensions and metrics are held for the next hit, and forgotten with it.
    /// Throws std::length_error for a text of more than `kLongestDimension` characters.
    void SetCustomDimension(int index, std::string text);
    void SetCustomMetric(int index, int value);

    void SendSessionStart();
    void SendEvent(std::string category, std::string label, std::string action, int value);
    void SendScreenView(std::string screenName);

private:
    using Form = std::map<std::string, std::string>;

    void Send(Form hit);

    Form m_OwnFields;
    Form m_Held;
};

}  // namespace fluffin
