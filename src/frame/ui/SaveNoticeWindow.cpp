#include "frame/ui/SaveNoticeWindow.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

#include "frame/Controls.h"
#include "frame/MainResourceManager.h"
#include "frame/ui/WindowSteps.h"
#include "platform/core/Application.h"
#include "platform/files/Storage.h"
#include "texts/TextKey.h"

namespace fluffin {
namespace {

/// Why a write failed, or with `isReading` a read.
TextKey ReasonOf(int error, bool isReading = false) {
    if (isReading && (error == EACCES || error == EPERM)) return TID_SAVE_NOTICE_009;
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

/// As many letters of a path as a line of the message holds at its size.
constexpr size_t kPathLineLength = 32;

/// A path on lines of its own, broken after its slashes, so that a long one does not shrink the whole message.
std::string Where(std::string_view path) {
    std::string lines, line;
    while (!path.empty()) {
        const size_t slash = path.find('/', 1);
        std::string_view part = path.substr(0, slash == path.npos ? path.size() : slash + 1);
        if (!line.empty() && line.size() + part.size() > kPathLineLength) lines += std::exchange(line, "") + "\n";
        // A single name longer than a line is cut after a dash or a dot, or else where the line ends.
        if (part.size() > kPathLineLength - line.size()) {
            part = part.substr(0, std::max(kPathLineLength - line.size(), size_t{1}));
            if (const size_t dash = part.find_last_of("-_."); dash != part.npos && dash > 0)
                part = part.substr(0, dash + 1);
        }
        line += part;
        path.remove_prefix(part.size());
    }
    return lines + line;
}

}  // namespace

REGISTER_COMPONENT(SaveNoticeWindow);

void SaveNoticeWindow::Start() {
    MainResourceManager::CreateComponent<SaveNoticeWindow>("Main/Component/SaveNoticeWindow");
    // Every quit callback has saved by then; what is still not on the disk is told once, as the game closes.
    Application::AtQuit([] {
        if (const int error = Save::GetInstance().FlushAtQuit())
            Application::TellAtQuit(Text(TID_SAVE_NOTICE_000),
                                    Text(TID_SAVE_NOTICE_008, {{"[REASON]", Text(ReasonOf(error))}}));
    });
}

void SaveNoticeWindow::Tell(TextKey title, TextKey message) {
    Tell(title, Text(message));
}

void SaveNoticeWindow::Tell(TextKey title, std::string message) {
    s_Told.push_back({title, std::move(message)});
}

void SaveNoticeWindow::Bind(Fields& fields) {
    BIND(m_Window, m_Dim, m_TitleText, m_WindowText, m_OkButton);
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
        if (!m_Waiting.empty()) {
            Show(m_Waiting.front());
            m_Waiting.pop_front();
        } else if (!s_Told.empty()) {
            Open(s_Told.front().title, s_Told.front().message);
            s_Told.pop_front();
        } else {
            break;
        }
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
    // Whatever was left untold belongs to this run.
    s_Told.clear();
}

void SaveNoticeWindow::Show(const Save::Notice& notice) {
    using enum Save::Notice::Kind;
    const std::string reason = Text(ReasonOf(notice.error, notice.kind != eWriteFailed));
    switch (notice.kind) {
    case eReset:
        Open(TID_SAVE_NOTICE_000,
             Text(TID_SAVE_NOTICE_001, {{"[FILE]", notice.file}, {"[PATH]", Where(notice.setAsidePath)}}));
        break;
    case eUnreadable:
        Open(TID_SAVE_NOTICE_000, Text(TID_SAVE_NOTICE_002, {{"[FILE]", notice.file}, {"[REASON]", reason}}));
        break;
    case eWriteFailed:
        Open(TID_SAVE_NOTICE_000, Text(TID_SAVE_NOTICE_003, {{"[REASON]", reason}}));
        break;
    case eReadFromLast:
        Open(TID_SAVE_NOTICE_000, Text(TID_SAVE_NOTICE_007, {{"[FILE]", notice.file}, {"[REASON]", reason}}));
        break;
    }
}

void SaveNoticeWindow::Open(TextKey title, const std::string& message) {
    m_TitleText->SetText(Text(title));
    m_WindowText->SetText(message);
    m_Window->SetVisible(true);
    m_Dim->SetVisible(true);
    // The screen beneath waits: a press there would open a second window under this one.
    SetModalWindow(&Owner());
}

}  // namespace fluffin
