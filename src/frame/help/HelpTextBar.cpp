/*
 * Moves, fades and bounces a single bar of the help screen. Initialize parks it one screen width
 * to the right, Slide(-1) brings it to the centre, and a further Slide(-1) takes it out on the
 * left. OnUpdate derives the opacity from the position alone, so it follows slides and scrolling
 * without being told.
 */
#include "frame/help/HelpTextBar.h"

#include "platform/Host.h"

namespace fluffin {
namespace {

constexpr float kScreenWidth = kVirtualSize.x;
constexpr float kSlideSeconds = 0.35f;
constexpr float kFadeDistance = 630;  // from the centre of the screen
constexpr float kFadeLength = 30;
constexpr float kPushScale = 1.2f;

}  // namespace

REGISTER_COMPONENT(HelpTextBar);

void HelpTextBar::Bind(Fields& fields) {
    BIND(m_Bar, m_Text);
}

void HelpTextBar::Initialize(std::string_view text, float y) {
    m_Text->SetText(text);
    BasePosition = {0, y};
    m_Bar->SetPosition({kScreenWidth, y});
}

Action HelpTextBar::SlideAction(int direction) {
    return Action::MoveBy({direction * kScreenWidth, 0}, kSlideSeconds, Ease::ExpoIn);
}

void HelpTextBar::Slide(int direction) {
    m_Bar->Actions().Run("Slide", SlideAction(direction));
}

bool HelpTextBar::isSliding() const {
    return m_Bar->Actions().isRunning("Slide");
}

bool HelpTextBar::Touch() {
    // A release counts only over the bar, wherever the press began.
    if (!m_Bar->Contains(Input::Position())) return false;
    if (Input::isPressed()) {
        const Vec2 size = m_Bar->BaseSize();
        m_Bar->Actions().Run("Push", Action::Sequence({Action::SizeTo(size * kPushScale, 1 / 6.f, Ease::BackOut),
                                                       Action::SizeTo(size, 1 / 12.f)}));
    }
    return Input::isReleased();
}

void HelpTextBar::OnUpdate() {
    // Opaque up to 630 from the centre, half faded at 645 and gone at 660. The distance includes
    // the height, so a bar scrolled far up or down fades too.
    m_Bar->SetAlphaWithChildren(Clamp01(1 - (glm::length(m_Bar->Position()) - kFadeDistance) / kFadeLength));
}

}  // namespace fluffin
