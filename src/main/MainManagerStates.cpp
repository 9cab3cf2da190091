/*
 * Fills the State table with one object for each eGameState below eMax, and throws if one of them
 * has no registered maker.
 */
#include <stdexcept>

#include "frame/MainManager.h"
#include "frame/consts/ToInt.h"

namespace fluffin {

void MainManager::CreateStates() {
    for (int state = 0; state < ToInt(eGameState::eMax); ++state) {
        const StateMaker make = RegisteredState(static_cast<eGameState>(state));
        if (!make) throw std::logic_error(fmt::format("no state is registered as eGameState {}", state));
        State.at(state) = make();
    }
}

}  // namespace fluffin
