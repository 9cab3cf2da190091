#pragma once

namespace fluffin {

/// What a frame of `OpenOrClose` did.
enum class WindowStep {
    eOwn,     ///< The step is none of the shared two: the window runs it itself.
    eMoving,  ///< The frame grew or shrank, and is not there yet.
    eOpened,  ///< It has just finished growing open.
    eClosed,  ///< It has just finished shrinking shut.
};

/// Runs the two steps that every window's machine shares, `Step::eOpening` and `Step::eClosing`: a frame of growing
/// or shrinking `window`, and once that is done `step` moves on to `opened` or `closed`. A window runs it for the
/// steps that its own switch leaves to `default`, and acts on `eOpened` or `eClosed` where it must.
template <class Window, class Step>
WindowStep OpenOrClose(Window& window, Step& step, Step opened, Step closed) {
    if (step == Step::eOpening) {
        if (!window.WindowAugMent()) return WindowStep::eMoving;
        step = opened;
        return WindowStep::eOpened;
    }
    if (step == Step::eClosing) {
        if (!window.WindowContract()) return WindowStep::eMoving;
        step = closed;
        return WindowStep::eClosed;
    }
    return WindowStep::eOwn;
}

}  // namespace fluffin
