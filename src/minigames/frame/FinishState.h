#pragma once

namespace fluffin {

/// How a play ended, as the finish telop announces it.
enum class eFinishState { eFinish, eGreat, eGAMEOVER, eTIME_OUT };

}  // namespace fluffin
