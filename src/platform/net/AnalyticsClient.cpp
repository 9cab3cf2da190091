/*
 * Turns a session start, an event or a screen view into a form post. The public senders build a
 * hit's fields and pass them to `Send`, which adds what the setters have held and then the fields
 * that the constructor fixed. A setter therefore has to run before the hit that it describes.
 */
#include "platform/net/AnalyticsClient.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "platform/core/Guid.h"
#include "platform/core/Strings.h"
#include "platform/net/Http.h"
#include "platform/net/ServiceSettings.h"

namespace fluffin {

AnalyticsClient::AnalyticsClient(std::string trackingId, std::string applicationName, std::string applicationVersion)
    : m_OwnFields{{"v", "1"},
                  {"tid", std::move(trackingId)},
                  {"cid", Guid::NewText()},
                  {"an", std::move(applicationName)},
                  {"av", std::move(applicationVersion)}} {}

void AnalyticsClient::SetCustomDimension(int index, std::string text) {
    // The limit counts decoded characters, not bytes: 150 two-byte letters pass although they take
    // 300 bytes. The throw comes before `m_Held` is touched, so an earlier text for the index
    // stays.
    if (Strings::DecodeUtf8(text).size() > kLongestDimension) {
        throw std::length_error(fmt::format("Dimension {} is longer than {} characters", index, kLongestDimension));
    }
    m_Held[fmt::format("cd{}", index)] = std::move(text);
}

void AnalyticsClient::SetCustomMetric(int index, int value) {
    m_Held[fmt::format("cm{}", index)] = std::to_string(value);
}

void AnalyticsClient::SendSessionStart() {
    Send({{"t", "session"}, {"sc", "start"}});
}

void AnalyticsClient::SendEvent(std::string category, std::string label, std::string action, int value) {
    Send({{"t", "event"}, {"ec", category}, {"el", label}, {"ea", action}, {"ev", std::to_string(value)}});
}

void AnalyticsClient::SendScreenView(std::string screenName) {
    Send({{"t", "screenview"}, {"cd", screenName}});
}

void AnalyticsClient::Send(Form hit) {
    // The exchange empties `m_Held`, so a held value goes out once. Neither `merge` nor `insert`
    // replaces a key that is present: the hit's own fields win over held ones, and those over
    // `m_OwnFields`.
    hit.merge(std::exchange(m_Held, {}));
    hit.insert(m_OwnFields.begin(), m_OwnFields.end());
    std::string body;
    for (const auto& [name, value] : hit) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", name, Strings::EscapeUrl(value));
    }
    const ServiceSettings& settings = ServiceSettings::Get();
    Http::Send({.method = Http::Method::ePost,
                .url = settings.AnalyticsUrl(),
                .headers = {"Content-Type: application/x-www-form-urlencoded",
                            "X-Application-Key: " + settings.applicationKey, "X-Client-Key: " + settings.clientKey},
                .body = std::move(body),
                .isOrdered = true});
}

}  // namespace fluffin
