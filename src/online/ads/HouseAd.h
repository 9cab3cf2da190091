#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "online/Schedule.h"

namespace fluffin {

class Texture;

/// One of our own ads, and when it may be shown.
struct HouseAd {
    static constexpr size_t kFieldCount = 7;
    /// A downloaded link is cut to this many UTF-16 units.
    static constexpr int kMostLinkUnits = 2048;

    /// A link as downloaded, without control characters, white space at its ends, or more than it may hold.
    static std::string LinkOf(std::string_view field);

    /// From its fields in the schedule, which lead the span. None when one is missing or cannot be read; a daily
    /// window that cannot be read only keeps this ad from being shown.
    static std::optional<HouseAd> Parse(std::span<const std::string> fields);

    bool isAllowedAt(DateTime now) const;

    std::string link;
    int weekdays = NO_DAY;
    DateTime firstMoment;
    DateTime lastMoment;
    std::optional<TimeSpan> dailyStart;
    std::optional<TimeSpan> dailyEnd;
    /// In this run.
    int viewsLeft = 0;
    std::shared_ptr<Texture> picture;
};

}  // namespace fluffin
