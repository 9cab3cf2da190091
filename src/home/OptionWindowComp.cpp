#include "home/OptionWindowComp.h"

namespace fluffin {

REGISTER_COMPONENT(OptionWindowComp);

}  // namespace fluffin
