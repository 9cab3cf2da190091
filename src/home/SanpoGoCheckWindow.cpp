/*
 * Registers the walk question as a component; its behaviour comes from `YesNoJudgeWindow`.
 */
#include "home/SanpoGoCheckWindow.h"

namespace fluffin {

REGISTER_COMPONENT(SanpoGoCheckWindow);

}  // namespace fluffin
