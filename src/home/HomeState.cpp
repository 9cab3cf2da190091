/*
 * Gives home states access to the shared `Global` instance.
 */
#include "home/HomeState.h"

#include "frame/Global.h"

namespace fluffin {

Global& HomeState::Player() {
    return Global::GetInstance();
}

}  // namespace fluffin
