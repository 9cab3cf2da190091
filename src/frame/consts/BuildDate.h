#pragma once

namespace fluffin {

/// Without the server's time, furniture that came out before this day counts as released.
struct BuildDate {
    static constexpr int year = 2020;
    static constexpr int month = 5;
    static constexpr int day = 25;
};

}  // namespace fluffin
