#pragma once

#include <string_view>
#include <vector>

namespace fluffin {

/// Names of clips to play in turn. They are literals, so a list owns no text.
using ClipList = std::vector<std::string_view>;

/// The clips that most actions begin or end with.
struct Clip {
    static constexpr std::string_view kStand = "Idle_Stand_N";
    static constexpr std::string_view kStandIll = "Idle_Stand_B";
    static constexpr std::string_view kSit = "Idle_Sit_N";
    static constexpr std::string_view kSitIll = "Idle_Sit_B";
    static constexpr std::string_view kSitIn = "Sit_in";
    static constexpr std::string_view kSitOut = "Sit_out";
    static constexpr std::string_view kWalkIn = "Walk_In";
    static constexpr std::string_view kWalk = "Walk_Loop";
    static constexpr std::string_view kWalkOut = "Walk_Out";
    static constexpr std::string_view kRunIn = "Run_In";
    static constexpr std::string_view kRun = "Run_Loop";
    static constexpr std::string_view kRunOut = "Run_Out";
};

}  // namespace fluffin
