#pragma once

#include "frame/ui/YesNoJudgeWindow.h"

namespace fluffin {

/// Asks whether to spend a lead on a walk. The home screen drives it and takes the lead.
class SanpoGoCheckWindow : public YesNoJudgeWindow {};

}  // namespace fluffin
