#include "frame/ui/ScroolBar.h"

#include "frame/Controls.h"

namespace fluffin {

REGISTER_COMPONENT(ScroolBar);

void ScroolBar::Bind(Fields& fields) {
    BIND(ScroolBarFrame, FingerGrip);
}

void ScroolBar::OnCreate() {
    FingerGripInit();
}

void ScroolBar::Initalize(Vec2 position) {
    ScroolBarFrame->SetPosition(position);
    FingerGripInit();
}

void ScroolBar::SetGripPosition(float rate) {
    // In the bar's own units, so that it stays right while a window around it grows or shrinks.
    const float moveLimit = ScroolBarFrame->BaseSize().y - FingerGrip->BaseSize().y;
    FingerGrip->SetLocalPosition(ScroolBarFrame->LocalPosition() + Vec2(0, moveLimit * (0.5f - Clamp01(rate))));
}

void ScroolBar::AddDepth(float offset) {
    for (const Ref<Sprite>& part : {ScroolBarFrame, FingerGrip}) part->SetDepth(part->Depth() + offset);
}

void ScroolBar::SetVisible(bool isVisible) {
    for (const Ref<Sprite>& part : {ScroolBarFrame, FingerGrip}) part->SetVisible(isVisible);
}

bool ScroolBar::TouchScroolFrame() const {
    return isReleasedOver(ScroolBarFrame);
}

}  // namespace fluffin
