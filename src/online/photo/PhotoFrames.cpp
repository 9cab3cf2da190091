/*
 * Collects the photo frames whose season holds the given moment, ignoring the year. Matching rows
 * are joined in table order, so that order is also the order of the result.
 */
#include "online/photo/PhotoFrames.h"

namespace fluffin {
namespace {

/// A moment of any year.
struct Moment {
    int month = 0;
    int day = 0;
    int second = 0;

    // Compares in the order of declaration, month, day, then second, so the fields must not be
    // reordered.
    auto operator<=>(const Moment&) const = default;
};

// The second count of 86400 lies past the last second of a day, 86399, so the whole last day
// counts. Day 31 also suits shorter months, as it is only compared.
constexpr Moment EndOf(int month, int day = 31) {
    return {month, day, 24 * 60 * 60};
}

struct Season {
    std::vector<int> frames;
    int firstMonth;
    Moment last;

    bool Holds(Moment now) const {
        const bool hasBegun = now.month >= firstMonth;
        // A season that ends in an earlier month than it starts wraps over the new year, so either
        // test is enough. For December to January, 20 December passes the first, 5 January the
        // second, and June neither.
        return firstMonth <= last.month ? hasBegun && now <= last : hasBegun || now <= last;
    }
};

// The first row holds all year, so the result is never empty. Frame 31 stands in two rows whose
// seasons do not overlap, so it is not offered twice.
const Season kSeasons[] = {
    {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 38, 39}, 1, EndOf(12)},
    {{10, 11}, 12, EndOf(1)},
    {{12, 13}, 1, EndOf(2)},
    {{14}, 2, EndOf(3)},
    {{15, 16}, 2, EndOf(4, 3)},
    {{17, 18, 35}, 3, EndOf(5)},
    {{19, 20, 21}, 4, EndOf(5)},
    {{31}, 4, EndOf(6)},
    {{22, 23}, 5, EndOf(6)},
    {{24, 25}, 6, EndOf(8)},
    {{26, 27, 28}, 7, EndOf(8)},
    {{29}, 9, {10, 31}},
    {{30}, 9, {11, 30}},
    {{31}, 9, EndOf(11)},
    {{32, 36, 37}, 10, EndOf(11)},
    {{33, 34}, 12, EndOf(12)},
};

}  // namespace

std::vector<int> PhotoFramesAt(DateTime now) {
    const Moment moment{now.Month(), now.Day(), static_cast<int>(now.TimeOfDay().TotalSeconds())};
    std::vector<int> frames;
    for (const Season& season : kSeasons) {
        if (season.Holds(moment)) frames.insert(frames.end(), season.frames.begin(), season.frames.end());
    }
    return frames;
}

}  // namespace fluffin
