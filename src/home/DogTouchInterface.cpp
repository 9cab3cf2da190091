/*
 * Slides a pull-up menu between two heights and reports which of its buttons is touched. The
 * `Set...Anim` calls only choose a direction; `OnUpdate` then moves the frame until it arrives and
 * rests. Reversing midway continues from the present height.
 */
#include "home/DogTouchInterface.h"

#include "frame/Controls.h"
#include "frame/consts/Screen.h"
#include "frame/player/Purse.h"

namespace fluffin {
namespace {

constexpr float MAX_UP_Y = -204;
constexpr float MAX_DOWN_Y = -612;
constexpr float UPDOWN_SPEED = 100;  // units per frame

bool hasLead() {
    return Purse::Leads() > 0;
}

}  // namespace

REGISTER_COMPONENT(DogTouchInterface);

void DogTouchInterface::Bind(Fields& fields) {
    BIND(PullupFrame, Pulltab, PullupButton);
}

void DogTouchInterface::OnUpdate() {
    if (isEndAnimation()) return;
    const float target = Sequence == Step::eSlidingUp ? MAX_UP_Y : MAX_DOWN_Y;
    Vec2 position = PullupFrame->LocalPosition();
    // The full way is 408 units, so it takes five frames, the last one only 8 units long.
    // `MoveTowards` stops on the target, which lets the exact comparison below end the slide.
    position.y = MoveTowards(position.y, target, UPDOWN_SPEED);
    PullupFrame->SetLocalPosition(position);
    if (position.y == target) Sequence = Step::eAtRest;
}

void DogTouchInterface::SetPullupAnim() {
    // The tint is chosen only as the menu goes up; a lead gained later does not brighten the
    // button by itself.
    SetButtonTint(PullupButton.front(), hasLead() ? Consts::DEFAULT_COLOR : Consts::DONT_TOUCH_COLOR);
    Sequence = Step::eSlidingUp;
}

void DogTouchInterface::InitilaizeEnterMenuVisible() {
    SetMenuButtonVisible(true);
    for (const Ref<Sprite>& button : PullupButton) {
        button->SetActive(true);
        button->SetPictureVisible(true);
    }
}

void DogTouchInterface::SetSelectMenuVisible(int index, bool isVisible) {
    PullupButton.at(Clamp(index, 0, kButtonCount - 1))->SetVisible(isVisible);
}

void DogTouchInterface::SetAllSelectMenuVisible(bool isVisible) {
    for (const Ref<Sprite>& button : PullupButton) button->SetVisible(isVisible);
}

bool DogTouchInterface::TouchMenuButton() const {
    return isReleasedOver(Pulltab);
}

int DogTouchInterface::TouchSelectMenuButton() {
    int chosen = kNoButton;
    // Without a lead the first button is not polled. The loop does not stop at a hit, so the
    // remaining buttons still get their tint updated, and the highest index wins.
    for (int index = hasLead() ? 0 : 1; index < kButtonCount; ++index) {
        if (TintButton(PullupButton.at(index), kSilent)) chosen = index;
    }
    return chosen;
}

}  // namespace fluffin
