#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The currency window.
class ChargeWindow : public Component {
public:
    void SetOpenActionWindow() {}
    void SetCoinBuyMode() {}
    void SetInfomationAction(std::string_view /*message*/, std::string_view /*title*/) {}
    void SetCoinEmptyModeAndOpenActionSet() {}
    void SetLeadEmptyModeAndOpenActionSet() {}
    void EmptyWindowMinimumSizeSet() {}
    void PushButtonCalc() {}
    bool IsEndChargeWindow() const { return true; }
    bool IsEndCoinEmptyChargeWindow() const { return false; }
    bool CheckEmptyTime() const { return false; }
    bool TouchEmptyRightButton() { return false; }
};

}  // namespace fluffin
