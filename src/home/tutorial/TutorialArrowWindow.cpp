/*
 * Lays out a balloon around its text, sets an arrow beside each target and can fade the whole
 * away. `SetPosition` settles the place, the arrows and whether the push button shows, and
 * `SetText` sizes the balloon from that. The blink runs on one counter shared by all balloons,
 * while the fade-out has its own step and counter in each, driven by `OnUpdate`.
 */
#include "home/tutorial/TutorialArrowWindow.h"

#include "frame/Controls.h"
#include "platform/core/Strings.h"

namespace fluffin {
namespace {

constexpr float kBlinkDegreesPerTick = 5;
constexpr float kPushButtonRoom = 45;
constexpr float kWidestBalloon = 478;
// A fifth of the button's width to the left and two thirds of its height up.
constexpr Vec2 kPushButtonInset{-1 / 5.f, 1 / 1.5f};  // From the text's bottom right corner, in button sizes.
constexpr float kStayTicks = 180;
constexpr float kFadeTicks = 90;

}  // namespace

REGISTER_COMPONENT(TutorialArrowWindow);

void TutorialArrowWindow::Bind(Fields& fields) {
    BIND(m_Window, m_WindowText, m_ArrowBase, m_PushButton, m_TextWidthSize, m_TextHeightSize);
}

void TutorialArrowWindow::AlphaCount() {
    // At 5 degrees per tick, one full blink takes 72 ticks.
    m_AlphaCounter = Repeat(m_AlphaCounter + kBlinkDegreesPerTick * Ticks(), 360);
}

float TutorialArrowWindow::GetAlphaNum() {
    // Gives 2 at 0 degrees, 1 at 90 and 0 at 180.
    return CosDegrees(m_AlphaCounter) + 1;
}

void TutorialArrowWindow::SetPosition(Vec2 position, const std::vector<Ref<Sprite>>& targets, bool isUsePush) {
    m_Window->SetPosition(position);
    // Shifts the text left by half of the button's room, 22.5, to leave space on the right.
    m_WindowText->SetPosition(position - Vec2(isUsePush ? kPushButtonRoom / 2 : 0, 0));
    m_PushButton->SetVisible(isUsePush);
    // The old arrows go first, so repeated calls don't pile them up.
    DestroyAll(m_ArrowsList);
    for (const Ref<Sprite>& target : targets) PointAt(*target);
}

/// The arrow stands beside its target, towards the middle of the screen. Unturned, it points left.
void TutorialArrowWindow::PointAt(const Sprite& target) {
    const bool isOnTheRight = target.Position().x > 0;
    const Ref<Sprite> arrow = m_ArrowsList.emplace_back(Spawn(m_ArrowBase, m_ArrowBase->Owner().Parent()));
    // A target 60 wide at x = 200 gets its arrow at 140, turned to point right; at x = -200 the
    // arrow stands at -140 and points left. A target at exactly 0 counts as left.
    arrow->SetPosition(target.Position() + Vec2(isOnTheRight ? -target.Size().x : target.Size().x, 0));
    arrow->SetRotation(isOnTheRight ? 180 : 0);
}

void TutorialArrowWindow::SetText(std::string_view text) {
    const std::vector<std::string> lines = Strings::Split(text, '\n');
    int widestLine = 0;
    // Shift-JIS stores a full-width character in two bytes and a half-width one in one, so the
    // byte count measures a line in half-width units: ten full-width characters count as 20.
    for (const std::string& line : lines) widestLine = std::max(widestLine, Strings::ShiftJisByteCount(line));

    const Vec2 textSize(widestLine * m_TextWidthSize, lines.size() * m_TextHeightSize);
    // Depends on the visibility that `SetPosition` has set; with the calls swapped, the width
    // would follow the previous balloon's button.
    const float width = textSize.x + (m_PushButton->isVisible() ? kPushButtonRoom : 0);
    // A width that reaches the whole screen is replaced by the widest balloon. The text itself
    // isn't wrapped or cut here.
    m_Window->SetSize({width >= kVirtualSize.x ? kWidestBalloon : width, textSize.y});
    m_WindowText->SetText(text);
    const Vec2 corner = m_Window->Position() + textSize * Vec2(0.5f, -0.5f);
    m_PushButton->SetPosition(corner + m_PushButton->Size() * kPushButtonInset);
}

void TutorialArrowWindow::SetArrowsAlpha(float alpha) {
    // While fading, `Fade` governs the arrows; a blink would overwrite its alpha.
    if (m_AlphaOutSequence == Step::eFading) return;
    for (const Ref<Sprite>& arrow : m_ArrowsList) arrow->SetAlpha(alpha);
}

float TutorialArrowWindow::Blink() {
    AlphaCount();
    SetArrowsAlpha(GetAlphaNum());
    return GetAlphaNum();
}

bool TutorialArrowWindow::TouchPushButton() {
    return TintButton(m_PushButton, kSilent);
}

void TutorialArrowWindow::i_AlphaOut() {
    switch (m_AlphaOutSequence) {
    case Step::eStaying:
        // Without `AlphaOutMode` the balloon never fades by itself.
        break;
    case Step::eWaiting:
        if (!CountTicks(m_AlphaOutCounter, kStayTicks)) break;
        // The counter is reused, so the fade needs it back at zero to last its full 90 ticks.
        m_AlphaOutCounter = 0;
        m_AlphaOutSequence = Step::eFading;
        break;
    case Step::eFading:
        if (CountTicks(m_AlphaOutCounter, kFadeTicks)) Destroy();
        Fade(1 - m_AlphaOutCounter / kFadeTicks);
        break;
    }
}

void TutorialArrowWindow::Fade(float alpha) {
    for (const Ref<Sprite>& arrow : m_ArrowsList) arrow->SetAlpha(alpha);
    m_Window->SetAlpha(alpha);
    m_WindowText->SetAlpha(alpha);
}

}  // namespace fluffin
