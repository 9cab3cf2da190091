/*
 * Takes the review request through a small state machine: the window opens, waits for yes or no,
 * then closes and ends. Yes opens the store page and holds the window until a tick count runs out
 * or the input is released; no closes it at once. `Initialize` has to come first, because the
 * sequence rests at its ended step until then.
 */
#include "online/review/AppReviewWindowManager.h"

#include "frame/Controls.h"
#include "frame/Global.h"
#include "platform/net/ServiceSettings.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

constexpr float kStoreTicks = 80;

}  // namespace

REGISTER_COMPONENT(AppReviewWindowManager);

void AppReviewWindowManager::Bind(Fields& fields) {
    WindowBase::Bind(fields);
    BIND(m_WindowText, m_YesButton, m_NoButton, m_Alpha);
}

void AppReviewWindowManager::OnCreate() {
    WindowBaseSizeSet();
    WindowMinimumSizeSet();
}

void AppReviewWindowManager::Initialize(bool isSecondReview) {
    isSecond = isSecondReview;
    m_WindowText->SetText(Text(isSecondReview ? TID_MAIN_MENU_084 : TID_MAIN_MENU_059));
    m_Alpha->SetAlpha(0);
    WindowMinimumSizeSet();
    m_Sequence = Step::eOpening;
}

void AppReviewWindowManager::ExecUpdate() {
    switch (m_Sequence) {
    case Step::eWaitAnswer:
        WaitAnswer();
        break;
    case Step::eWaitStore:
        if (CountTicks(m_TimeCounter, kStoreTicks) || Input::isReleased()) m_Sequence = Step::eClosing;
        break;
    case Step::eEnded:
        break;
    default:
        OpenOrClose(*this, m_Sequence, Step::eWaitAnswer, Step::eEnded);
        break;
    }
    // The backdrop follows the window's own `SizeRate`, so it needs no timer.
    m_Alpha->SetAlpha(SizeRate);
}

void AppReviewWindowManager::SecondCheck() const {
    if (!isSecond) return;
    Log::Line("ずっきゅーん");
    Global::GetInstance().m_isReviewCheckSecond = true;
}

void AppReviewWindowManager::WaitAnswer() {
    if (TintButton(m_YesButton)) {
        // `Initialize` leaves the counter alone, so each wait for the store starts it afresh here.
        m_TimeCounter = 0;
        Application::OpenUrl(ServiceSettings::Get().StorePage());
        m_Sequence = Step::eWaitStore;
    } else if (TintButton(m_NoButton, kSoundNo)) {
        m_Sequence = Step::eClosing;
    }
}

}  // namespace fluffin
