#pragma once

// What nearly every screen does: count ticks, poll buttons, play effects (`PlaySe`) and fill in texts (`Text`).

#include <string_view>

#include "frame/AudioManager.h"
#include "frame/consts/Screen.h"
#include "platform/Host.h"
#include "platform/core/Math.h"
#include "texts/Text.h"

namespace fluffin {

/// The ticks that pass in one frame.
constexpr float Ticks() {
    return kFrameTime * Consts::SPD_DELTA;
}

/// Advances a timer by one frame; true once it has reached `limit` ticks.
inline bool CountTicks(float& count, float limit) {
    count += Ticks();
    return count >= limit;
}

/// While a window that must be answered first is open, the pointer is over nothing outside it: every poll below
/// reads false for the screen beneath. An empty `window` lets the whole screen take the pointer again.
void SetModalWindow(const Object* window);

// A press that follows a touch taken by one of the polls below, as the second press of a double click does in time
// and place, reads as none when that touch opened or closed a screen or a window: when the sprite that took it is gone,
// or others have been polled since it was last, its screen being left or covered. So a desktop player's habit neither
// undoes nor chooses anything on what the first press opened, whichever button opened it.

/// Where the press began plays no part in these, and neither does whether the sprite is visible.
bool isPointerOver(Ref<Sprite> sprite);
bool isPressedOver(Ref<Sprite> sprite);
bool isHeldOver(Ref<Sprite> sprite);
bool isReleasedOver(Ref<Sprite> sprite);

inline constexpr std::string_view kSoundYes = "TOUCH_YES";
inline constexpr std::string_view kSoundNo = "TOUCH_NO";
inline constexpr std::string_view kSilent;
inline constexpr int kNoButton = -1;

// The polls below are called once a frame. Each is true, and plays its sound, when the pointer is released over it.

/// Darkens the button and its caption (the texts directly below it) while it is held.
bool TintButton(Ref<Sprite> button, std::string_view sound = kSoundYes);
/// The same for a label or an icon that lies elsewhere.
bool TintButton(Ref<Sprite> button, Ref<Sprite> label, std::string_view sound = kSoundYes);
/// Shows another frame of the button's sheet while it is held.
bool FrameButton(Ref<Sprite> button, int restFrame, int heldFrame, std::string_view sound = kSoundYes);
/// For Widgets/CloseButton and Widgets/BackButton.
inline bool CloseButton(Ref<Sprite> button) {
    constexpr int kRestFrame = 13;
    return FrameButton(button, kRestFrame, kRestFrame + 1, kSoundNo);
}

/// `TintButton` for a list: the index of the first one released over, or `kNoButton`.
int TintButtons(const auto& buttons, std::string_view sound = kSoundYes) {
    int chosen = kNoButton;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        if (TintButton(buttons[index], kSilent) && chosen == kNoButton) chosen = index;
    }
    if (chosen != kNoButton) PlaySe(sound);
    return chosen;
}

/// Tints a button and its caption.
void SetButtonTint(Ref<Sprite> button, Color tint);
/// The look of a button that cannot be used now. Call it in place of the poll.
inline void DimButton(Ref<Sprite> button) {
    SetButtonTint(button, Consts::DONT_TOUCH_COLOR);
}

}  // namespace fluffin
