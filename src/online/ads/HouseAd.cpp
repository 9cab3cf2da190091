/*
 * Turns one ad's seven text fields into a HouseAd and decides whether that ad may be shown at a
 * given moment. Parsing refuses an ad whose days or view count cannot be read, while an unreadable
 * daily window is kept as absent and makes the later check say no.
 */
#include "online/ads/HouseAd.h"

#include "platform/core/Strings.h"

namespace fluffin {
namespace {

// Positions in one ad's group of fields. The order is the file's format.
enum Field { eLink, eWeekdays, eFirstDay, eLastDay, eDailyStart, eDailyEnd, eViews };

}  // namespace

std::string HouseAd::LinkOf(std::string_view field) {
    return std::string(Strings::Trim(Strings::Printable(field, kMostLinkUnits)));
}

std::optional<HouseAd> HouseAd::Parse(std::span<const std::string> fields) {
    if (fields.size() < kFieldCount) return {};
    const auto first = Schedule::ParseFirstDay(fields[eFirstDay]);
    const auto last = Schedule::ParseLastDay(fields[eLastDay]);
    const auto views = Strings::ParseInt(fields[eViews]);
    if (!first || !last || !views) return {};

    HouseAd ad{.link = LinkOf(fields[eLink]),
               .firstMoment = *first,
               .lastMoment = *last,
               .dailyStart = Schedule::ParseTimeOfDay(fields[eDailyStart]),
               .dailyEnd = Schedule::ParseTimeOfDay(fields[eDailyEnd]),
               .viewsLeft = *views};
    // The names are combined into one mask, so a repeated day changes nothing.
    for (const std::string& name : Strings::Split(fields[eWeekdays], '_')) ad.weekdays |= Schedule::ParseWeekday(name);
    return ad;
}

bool HouseAd::isAllowedAt(DateTime now) const {
    const bool isInRange = firstMoment <= now && now <= lastMoment;
    // Both ends count, and the window lies within one day: its start must not be later than its
    // end.
    const bool isInWindow = dailyStart && dailyEnd && *dailyStart <= now.TimeOfDay() && now.TimeOfDay() <= *dailyEnd;
    return viewsLeft > 0 && isInRange && isInWindow && (weekdays & Schedule::WeekFlagOf(now)) != 0;
}

}  // namespace fluffin
