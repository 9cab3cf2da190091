/*
 * Keeps one maker per game state in a table that the registrations fill and later lookups read.
 */
#include "frame/IState.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "frame/consts/ToInt.h"
#include "platform/core/Math.h"

namespace fluffin {
namespace {

// Being local to a function, the table is built at its first use, so static initialisers in other
// files may register in any order.
std::array<StateMaker, ToInt(eGameState::eMax)>& Makers() {
    static std::array<StateMaker, ToInt(eGameState::eMax)> makers{};
    return makers;
}

}  // namespace

// The result is always true and serves only to let a static variable's initialiser make the call.
bool RegisterState(eGameState state, StateMaker make) {
    StateMaker& slot = Makers().at(ToInt(state));
    if (slot) throw std::logic_error(fmt::format("eGameState {} is registered twice", ToInt(state)));
    slot = make;
    return true;
}

StateMaker RegisteredState(eGameState state) {
    return Makers().at(ToInt(state));
}

}  // namespace fluffin
