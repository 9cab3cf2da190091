/*
 * Keeps one maker function for each game state: `RegisterState` fills the slots, and
 * `CreateStates` later calls them in enum order, throwing at the first empty one.
 */
#include <stdexcept>

#include "frame/MainManager.h"

namespace fluffin {
namespace {

// Being local to the function, the table is built on first use, whichever file registers first.
std::array<StateMaker, ToInt(eGameState::eMax)>& Makers() {
    static std::array<StateMaker, ToInt(eGameState::eMax)> makers{};
    return makers;
}

}  // namespace

bool RegisterState(eGameState state, StateMaker make) {
    StateMaker& slot = Makers().at(ToInt(state));
    if (slot) throw std::logic_error(fmt::format("eGameState {} is registered twice", ToInt(state)));
    slot = make;
    return true;
}

void MainManager::CreateStates() {
    for (int state = 0; state < ToInt(eGameState::eMax); ++state) {
        const StateMaker make = Makers().at(state);
        if (!make) throw std::logic_error(fmt::format("no state is registered as eGameState {}", state));
        State.at(state) = make();
    }
}

}  // namespace fluffin
