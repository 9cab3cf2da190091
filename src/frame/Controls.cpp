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
/// The frame of the latest tap that opened another screen.
int screenChangeFrame = -1;

/// The latest press is the second of a double click whose first opened another screen.
bool isDoubleClickTail() {
    const Input::Taps& taps = Input::LatestTaps();
    return taps.releaseBeforeFrame >= 0 && screenChangeFrame >= taps.releaseBeforeFrame &&
           taps.pressFrame - taps.releaseBeforeFrame <= kDoubleClickFrames &&
           glm::distance(taps.pressPosition, taps.releaseBeforePosition) <= kDoubleClickReach;
}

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
    return sprite->Contains(Input::Position());
}

void NoteScreenChange() {
    screenChangeFrame = Input::Frame();
}

bool isPressedOver(Ref<Sprite> sprite) {
    return Input::isPressed() && !isDoubleClickTail() && isPointerOver(sprite);
}

bool isHeldOver(Ref<Sprite> sprite) {
    return Input::isHeld() && isPointerOver(sprite);
}

bool isReleasedOver(Ref<Sprite> sprite) {
    return Input::isReleased() && !isDoubleClickTail() && isPointerOver(sprite);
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
