/*
 * Walks the list of built-in notices by index and takes each due one through filling, opening,
 * waiting and closing. Load must run first and isUpdateInfo must find a notice before ExecUpdate
 * is called, because Window() looks up the current record with a checked index and throws on an
 * empty list.
 */
#include "online/notices/UpdateInfomationWindow.h"

#include "frame/Global.h"
#include "frame/consts/ToInt.h"

namespace fluffin {
namespace {

/// The player's list grows to hold the notice.
std::vector<bool>::reference SeenFlag(size_t index) {
    std::vector<bool>& flags = Global::GetInstance().m_UpdateInfomationFlagList;
    // Grows the list but never shrinks it: asking for index 5 of an empty list makes six flags,
    // all false.
    flags.resize(std::max(flags.size(), index + 1));
    return flags[index];
}

}  // namespace

REGISTER_COMPONENT(UpdateInfomationWindow);

void UpdateInfomationWindow::Load() {
    if (m_InfomaionRecord.empty()) m_InfomaionRecord = UpdateInfoRecord::BuildList();
}

bool UpdateInfomationWindow::isUpdateInfo() {
    for (int index = 0; index < std::ssize(m_InfomaionRecord); ++index) {
        if (!isDue(index)) continue;
        NowIndex = index;
        return true;
    }
    return false;
}

void UpdateInfomationWindow::ExecUpdate() {
    switch (m_Sequence) {
    case Step::eFill:
        Fill();
        break;
    case Step::eWaitClose:
        WaitClose();
        break;
    case Step::eFinished:
        break;
    default:
        // Covers both opening and closing. If the next notice is not due, the step stays at
        // closing and a later call moves on again.
        if (OpenOrClose(Window(), m_Sequence, Step::eWaitClose, Step::eClosing) == WindowStep::eClosed) LookAtNext();
        break;
    }
}

void UpdateInfomationWindow::HideAll() {
    for (const Ref<UpdateInfomationBase>& window : m_Windows) window->SetVisible(false);
}

void UpdateInfomationWindow::Fill() {
    // The previous notice may have used the other type's window, so both are hidden first.
    HideAll();
    Window().SetVisible(true);
    Window().CheckMarkVisible(false);
    Window().Initialize(m_InfomaionRecord.at(NowIndex));
    m_Sequence = Step::eOpening;
}

void UpdateInfomationWindow::WaitClose() {
    if (Window().isTouchCloseButton()) {
        // The tick reaches the player's flags only on closing; until then it can be changed
        // freely.
        if (Window().isTicked()) SeenFlag(NowIndex) = true;
        m_Sequence = Step::eClosing;
    }
    Window().isTouchCheclMark();
}

void UpdateInfomationWindow::LookAtNext() {
    // At the end the index equals the list's size, so Window() would throw; the finished step does
    // not call it.
    if (++NowIndex >= std::ssize(m_InfomaionRecord)) {
        m_Sequence = Step::eFinished;
    } else if (isDue(NowIndex)) {
        m_Sequence = Step::eFill;
    }
}

UpdateInfomationBase& UpdateInfomationWindow::Window() const {
    return *m_Windows.at(ToInt(m_InfomaionRecord.at(NowIndex).m_WindowType));
}

bool UpdateInfomationWindow::isDue(int index) {
    // The period is tested first, so the player's list does not grow for notices outside their
    // dates.
    return m_InfomaionRecord.at(index).isInSpan() && !SeenFlag(index);
}

}  // namespace fluffin
