#pragma once

#include "platform/graphics/Gui.h"

namespace fluffin {

/// Sizes for the immediate-mode pass. Design units are those of the last `SceneManager::calcAspect`.
struct GuiLayout {
    /// In pixels: a rectangle of that design size whose centre lies at `offset` from the centre of the design area.
    static Rect CalcRectCenter(Vec2 offset, Vec2 size);
    /// The style of any control's text, for a font size in design units.
    static Gui::Style GetLabelStyle(float fontSize, Vec2 anchor, Color color = {});

    /// Above 1 on a screen that is taller for its width than the virtual screen.
    static float CalcScreenMaxHeightRate();
    /// How much to enlarge an ad for this screen, from 1 to 2.
    static float GetAdsSizeRate_X();
    static float GetAdsSizeRate_Y();
};

}  // namespace fluffin
