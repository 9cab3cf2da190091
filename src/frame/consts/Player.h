#pragma once

namespace fluffin {

/// How far the first run has come, and what a rewarded ad pays.
namespace Consts {

/// How far the first run has come.
enum class eTUTORIAL_FLAG { eTUTORIAL_START, eTUTORIAL_PET_SELECT, eTUTORIAL_TUTORIAL_END, eMax };

/// What a rewarded ad pays.
enum class eADS_REWORD_TYPE { eGEM, eLEAD, eCOIN };

}  // namespace Consts

}  // namespace fluffin
