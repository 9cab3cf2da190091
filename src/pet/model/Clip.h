#pragma once

#include <string_view>
#include <vector>

#include "frame/consts/Actions.h"
#include "frame/consts/ToInt.h"
#include "platform/core/Math.h"

namespace fluffin {

/// Names of clips to play in turn. They are literals, so a list owns no text.
using ClipList = std::vector<std::string_view>;

/// The clip that the pet plays for a command.
constexpr std::string_view ClipOf(Consts::eACTION_COMMAND command) {
    return Consts::ACTION_NAME[ToInt(command)];
}

/// The clips that most actions begin or end with.
struct Clip {
    using Command = Consts::eACTION_COMMAND;

    static constexpr std::string_view kStand = ClipOf(Command::eIDLE_LOOP);
    static constexpr std::string_view kStandIll = ClipOf(Command::eIDLE_LOOP_BAD);
    static constexpr std::string_view kSit = ClipOf(Command::eIDLE_LOOP_SHIT);
    static constexpr std::string_view kSitIll = ClipOf(Command::eIDLE_LOOP_SHIT_BAD);
    static constexpr std::string_view kSitIn = ClipOf(Command::eSHIT_IN);
    static constexpr std::string_view kSitOut = ClipOf(Command::eSHIT_OUT);
    static constexpr std::string_view kWalkIn = ClipOf(Command::eWALK_IN);
    static constexpr std::string_view kWalk = ClipOf(Command::eWALK_LOOP);
    static constexpr std::string_view kWalkOut = ClipOf(Command::eWALK_OUT);
    static constexpr std::string_view kRunIn = ClipOf(Command::eRUN_IN);
    static constexpr std::string_view kRun = ClipOf(Command::eRUN_LOOP);
    static constexpr std::string_view kRunOut = ClipOf(Command::eRUN_OUT);
};

}  // namespace fluffin
