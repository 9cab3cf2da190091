/*
 * Decides by date whether the event window is due, and runs that window from its picture to its
 * closing. `isViewSpecialEvent` must come first, since it leaves the choice of picture in the
 * shared step, which the window's first update reads. Each later update then moves the step on
 * until it is finished.
 */
#include "talk/SpecialEventManager.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "frame/consts/Items.h"

namespace fluffin {
namespace {

constexpr int kMagicPotion = 6;
constexpr int kNoticeFrame = 1;
constexpr int kPresentFrame = 2;

// Both days count in full, up to 23:59:59 on the last.
bool isInEventDays(DateTime time, int firstDay, int lastDay) {
    return DateTime(2016, 9, firstDay) <= time && time <= DateTime(2016, 9, lastDay, 23, 59, 59);
}

}  // namespace

REGISTER_COMPONENT(SpecialEventManager);

bool SpecialEventManager::isViewSpecialEvent(DateTime time) {
    if (isInEventDays(time, 1, 21)) {
        // Sets the step anew on each call, so a call while a window is open would start its
        // sequence over.
        m_Sequnece = Step::eNotice;
        return true;
    }
    Global& player = Global::GetInstance();
    // The flag is set by the payment's callback, so on the 22nd a second call returns false and
    // pays nothing.
    if (player.m_isSpecialEventItemGet || !isInEventDays(time, 22, 22)) return false;
    player.Pay({.items = {{Consts::eItemTypes::eDRUG, kMagicPotion}},
                .record = [](Global& given) { given.m_isSpecialEventItemGet = true; }});
    m_Sequnece = Step::ePresent;
    return true;
}

void SpecialEventManager::Bind(Fields& fields) {
    WindowAttachment::Bind(fields);
    BIND(m_Image, m_CloseButton);
}

void SpecialEventManager::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
}

void SpecialEventManager::OnUpdate() {
    switch (m_Sequnece) {
    case Step::eNotice:
    case Step::ePresent:
        // The step must still be the one set by the check here, as the next line overwrites it
        // with the opening.
        m_Image->SetFrame(m_Sequnece == Step::eNotice ? kNoticeFrame : kPresentFrame);
        m_Sequnece = Step::eOpening;
        break;
    case Step::eWaitInput:
        if (TintButton(m_CloseButton, kSilent)) m_Sequnece = Step::eClosing;
        break;
    case Step::eFinished:
        break;
    // Only opening and closing arrive here; the first leads to waiting for input, the second to
    // finished.
    default:
        OpenOrClose(*this, m_Sequnece, Step::eWaitInput, Step::eFinished);
        break;
    }
}

}  // namespace fluffin
