#include "frame/ui/SaveNoticeWindow.h"

#include <cerrno>

#include "frame/Controls.h"
#include "frame/MainResourceManager.h"
#include "frame/ui/WindowSteps.h"
#include "platform/files/Storage.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

TextKey ReasonOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return TID_SAVE_NOTICE_004;
    case EROFS:
    case EACCES:
    case EPERM:
        return TID_SAVE_NOTICE_005;
    default:
        return TID_SAVE_NOTICE_006;
    }
}

/// The folder on a line of its own, so that the name below it stays readable.
std::string Where(const std::string& path) {
    const std::string folder = Storage::Folder().string();
    if (!path.starts_with(folder + "/")) return path;
    return fmt::format("{}/\n{}", folder, path.substr(folder.size() + 1));
}

}  // namespace

REGISTER_COMPONENT(SaveNoticeWindow);

void SaveNoticeWindow::Start() {
    MainResourceManager::CreateComponent<SaveNoticeWindow>("Main/Component/SaveNoticeWindow");
}

void SaveNoticeWindow::Bind(Fields& fields) {
    BIND(m_Window, m_Dim, m_WindowText, m_OkButton);
}

void SaveNoticeWindow::OnCreate() {
    BaseSizeSet();
    WindowMinimumSizeSet();
    m_Window->SetVisible(false);
}

void SaveNoticeWindow::OnUpdate() {
    for (Save::Notice& notice : Save::GetInstance().TakeNotices()) m_Waiting.push_back(std::move(notice));
    switch (m_Step) {
    case Step::eIdle:
        if (m_Waiting.empty()) break;
        Show(m_Waiting.front());
        m_Waiting.pop_front();
        m_Step = Step::eOpening;
        break;
    case Step::eWaitInput:
        if (TintButton(m_OkButton)) m_Step = Step::eClosing;
        break;
    default:
        if (OpenOrClose(*this, m_Step, Step::eWaitInput, Step::eIdle) != WindowStep::eClosed) break;
        m_Window->SetVisible(false);
        m_Dim->SetVisible(false);
        SetModalWindow(nullptr);
        break;
    }
}

void SaveNoticeWindow::OnDisable() {
    SetModalWindow(nullptr);
}

void SaveNoticeWindow::Show(const Save::Notice& notice) {
    using enum Save::Notice::Kind;
    const std::string reason = Text(ReasonOf(notice.error));
    switch (notice.kind) {
    case eReset:
        m_WindowText->SetText(
            Text(TID_SAVE_NOTICE_001, {{"[FILE]", notice.file}, {"[PATH]", Where(notice.setAsidePath)}}));
        break;
    case eUnreadable:
        m_WindowText->SetText(Text(TID_SAVE_NOTICE_002, {{"[FILE]", notice.file}, {"[REASON]", reason}}));
        break;
    case eWriteFailed:
        m_WindowText->SetText(Text(TID_SAVE_NOTICE_003, {{"[REASON]", reason}}));
        break;
    }
    m_Window->SetVisible(true);
    m_Dim->SetVisible(true);
    // The screen beneath waits: a press there would open a second window under this one.
    SetModalWindow(&Owner());
}

}  // namespace fluffin
