#pragma once

#include "platform/Host.h"

namespace fluffin {

/// The options window.
class OptionWindowComp : public Component {
public:
    void SetOpenActionWindow() {}
    void SetCloseActionWindow() {}
    void SetTitleButtonVisible(bool) {}
    bool IsEndOptionWindow() const { return true; }
    bool TouchTitleBackButton() { return false; }
};

}  // namespace fluffin
