#pragma once

#include "frame/Controls.h"
#include "frame/consts/Screen.h"
#include "frame/ui/WindowAttachment.h"

namespace fluffin {

/// `FrameButton`, which also darkens the caption while it is held.
inline bool CaptionedFrameButton(Ref<Sprite> button, int restFrame, int heldFrame) {
    SetButtonTint(button, isHeldOver(button) ? Consts::TOUCH_COLOR : Consts::DEFAULT_COLOR);
    button->SetTint(Consts::DEFAULT_COLOR);
    return FrameButton(button, restFrame, heldFrame);
}

/// The base of the pet shop's windows, which all wait shut in its template until it opens them.
class PetShopWindow : public WindowAttachment {
protected:
    void OnCreate() override {
        BaseSizeSet();
        WindowMinimumSizeSet();
    }
};

}  // namespace fluffin
