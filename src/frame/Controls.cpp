#include "frame/Controls.h"

#include "frame/consts/Screen.h"
#include "frame/ui/HitTestWatch.h"

namespace fluffin {
namespace {

Color TintOf(Ref<Sprite> button) {
    return isHeldOver(button) ? Consts::TOUCH_COLOR : Consts::DEFAULT_COLOR;
}

const Object* modalWindow = nullptr;

/// As the desktop counts a double click, with some room for a slow hand.
constexpr int kDoubleClickFrames = 48;
constexpr float kDoubleClickReach = 32;

/// The latest touch that a poll below took, and what the screen has polled since.
struct TakenTouch {
    int pressFrame = -1;
    Ref<Sprite> taken;
    /// The last frames in which the sprite that took it, and any other sprite, was polled while nothing covered it.
    int seenFrame = -1;
    int otherSeenFrame = -1;
};
TakenTouch touch;

void NoteTaken(Ref<Sprite> sprite) {
    const int pressFrame = Input::LatestTaps().pressFrame;
    if (touch.pressFrame != pressFrame) touch = {.pressFrame = pressFrame};
    touch.taken = sprite;
    touch.seenFrame = Input::Frame();
}

/// Whether the touch opened a screen or a window, or closed one: the sprite that took it is gone, or the screen has
/// gone on to poll others without it, its screen being left or covered. A screen that is only busy polls nothing.
bool hasMovedOn() {
    return !touch.taken || touch.otherSeenFrame > touch.seenFrame;
}

/// The second press of a double click whose first press opened a screen or a window is none of what that shows: a
/// desktop player's habit must not undo or choose anything there.
bool isDoubleClickTail(const Input::Taps& taps) {
    return taps.pressBeforeFrame >= 0 && taps.pressBeforeFrame == touch.pressFrame && !taps.isTypedBetween &&
           taps.pressFrame - taps.releaseBeforeFrame <= kDoubleClickFrames &&
           glm::distance(taps.pressPosition, taps.releaseBeforePosition) <= kDoubleClickReach && hasMovedOn();
}

const bool isDoubleClickDeclined = [] {
    Input::SetPressFilter(isDoubleClickTail);
    return true;
}();

bool isWithin(const Object& object, const Object& window) {
    for (const Object* at = &object; at != nullptr; at = at->Parent().Get()) {
        if (at == &window) return true;
    }
    return false;
}

bool Fire(Ref<Sprite> button, std::string_view sound) {
    if (!isReleasedOver(button)) return false;
    if (sound != kSilent) PlaySe(sound);
    return true;
}

}  // namespace

void SetModalWindow(const Object* window) {
    modalWindow = window;
}

bool isPointerOver(Ref<Sprite> sprite) {
    if (hitTestWatch) hitTestWatch(*sprite);
    if (modalWindow != nullptr && !isWithin(sprite->Owner(), *modalWindow)) return false;
    // Asked whether or not the pointer is down, which tells what the screen shows.
    (touch.taken.Get() == sprite.Get() ? touch.seenFrame : touch.otherSeenFrame) = Input::Frame();
    return sprite->Contains(Input::Position());
}

bool isPressedOver(Ref<Sprite> sprite) {
    if (!isPointerOver(sprite) || !Input::isPressed()) return false;
    NoteTaken(sprite);
    return true;
}

bool isHeldOver(Ref<Sprite> sprite) {
    return isPointerOver(sprite) && Input::isHeld();
}

bool isReleasedOver(Ref<Sprite> sprite) {
    if (!isPointerOver(sprite) || !Input::isReleased()) return false;
    NoteTaken(sprite);
    return true;
}

bool TintButton(Ref<Sprite> button, std::string_view sound) {
    SetButtonTint(button, TintOf(button));
    return Fire(button, sound);
}

bool TintButton(Ref<Sprite> button, Ref<Sprite> label, std::string_view sound) {
    label->SetTint(TintOf(button));
    return TintButton(button, sound);
}

bool FrameButton(Ref<Sprite> button, int restFrame, int heldFrame, std::string_view sound) {
    button->SetFrame(isHeldOver(button) ? heldFrame : restFrame);
    return Fire(button, sound);
}

void SetButtonTint(Ref<Sprite> button, Color tint) {
    button->SetTint(tint);
    for (const Object* child : button->Owner().Children()) {
        if (const Ref<TextSprite> caption = child->Get<TextSprite>()) caption->SetTint(tint);
    }
}

}  // namespace fluffin
