#include "online/notices/InfomationDownloader.h"

#include "frame/Global.h"
#include "frame/TimeManager.h"
#include "online/Download.h"
#include "online/notices/InfomationWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "talk/PetTalkLiblary.h"

namespace fluffin {
namespace {

constexpr size_t kCountField = 1;
constexpr size_t kFirstNoticeField = 2;

std::string DefaultTextURL() {
    return Download::LanguageFolder("information/ZLB2/TEXT3/");
}

std::string DefaultInfomationURL() {
    return Download::LanguageFolder("information/ZLB2/CAMPAIGN/");
}

TalkTable::Lines TalkLines(std::string_view body) {
    TalkTable::Lines lines = Strings::Split(Strings::ReplaceAll(body, "\\n", "\n"), ',');
    lines.erase(lines.begin());  // the header
    return lines;
}

bool isHiddenForToday(int index) {
    return index < Global::kNoticeFlagCount && Global::GetInstance().isTodayInfomationNoPrintArray_Two[index];
}

}  // namespace

REGISTER_COMPONENT(InfomationDownloader);

void InfomationDownloader::OnStart() {
    const int month = TimeManager::GetInstance().m_Time.Month();
    PetTalkLiblary& talk = PetTalkLiblary::GetInstance();
    StartTask(GetMonthText(month));
    StartTask(GetTalkText(fmt::format("Season{}.txt", month), talk.Season(month)));
    StartTask(GetTalkText("Normal.txt", talk.Normal()));
    StartTask(GetTalkText("Soliloquy.txt", talk.Soliloquy()));
    StartTask(GetTalkText("DailyText.txt", talk.Daily(), "DailyText"));
    StartTask(GetText());
}

Task InfomationDownloader::GetMonthText(int month) {
    Download file(fmt::format("{}Month{}.txt", DefaultTextURL(), month));
    co_await file.Text();
    if (!file.isOk()) co_return;

    TalkTable::Lines lines;
    std::function<TalkTable::Lines()> parse = [body = std::move(file.text)] { return TalkLines(body); };
    co_await Download::InBackground(std::move(parse), lines);
    const DateTime now = TimeManager::GetInstance().m_Time;
    const int slots = DateTime::DaysInMonth(now.Year(), now.Month()) * MonthTable::kLinesPerDay;
    for (int i = 0; i < slots && i < std::ssize(lines); ++i) {
        PetTalkLiblary::GetInstance().Month(month).TextChanger(i, lines[i]);
    }
}

Task InfomationDownloader::GetTalkText(std::string fileName, TalkTable& table, const char* logName) {
    Download file(DefaultTextURL() + fileName);
    co_await file.Text();
    if (!file.isOk()) {
        if (logName) Log::Line("{}\n{}", logName, file.error);
        co_return;
    }
    // Named, not a temporary of the wait: such temporaries are not safe across a suspension with this compiler.
    TalkTable::Lines lines;
    std::function<TalkTable::Lines()> parse = [body = std::move(file.text)] { return TalkLines(body); };
    co_await Download::InBackground(std::move(parse), lines);
    table.SetDownloadText(std::move(lines));
}

Task InfomationDownloader::GetText() {
    Download file(DefaultInfomationURL() + "Information.txt");
    co_await file.Text();

    std::vector<std::string> fields;
    std::function<std::vector<std::string>()> split = [body = file.text] { return Strings::Split(body, ','); };
    co_await Download::InBackground(std::move(split), fields);
    const std::string countText = fields.size() > kCountField ? fields[kCountField] : "";
    const auto count = Strings::ParseInt(countText);
    if (!file.isOk()) {
        Log::Line("INFO\n{}", file.error);
    } else if (!count) {
        Log::Line("The number of notices cannot be read: {}", countText);
    }

    const int noticeCount = count.value_or(0);
    if (noticeCount == 0) {
        InfomationWindow::m_isLoad = true;
    } else if (ReadNotices(std::span(fields).subspan(kFirstNoticeField), noticeCount)) {
        co_await GetTextures();
    }
}

bool InfomationDownloader::ReadNotices(std::span<const std::string> fields, int count) {
    const DateTime now = TimeManager::GetInstance().m_Time;
    for (int index = 0; index < count; ++index) {
        auto notice = InfomationData::Parse(fields);
        if (!notice) {
            Log::Line("Notice {} cannot be read", index);
            return false;
        }
        notice->m_isTodayNoPrint = isHiddenForToday(index) || !notice->CheckPeriod(now);
        m_InfomationDataList.push_back({*notice});
        fields = fields.subspan(InfomationData::kFieldCount);
    }
    return true;
}

Task InfomationDownloader::GetTextures() {
    size_t viewIndex = 0;
    do {
        Download banner(fmt::format("{}Banner{}.png", DefaultInfomationURL(), viewIndex));
        co_await banner.Picture();
        if (!banner.isOk()) co_return;
        if (viewIndex < m_InfomationDataList.size()) {
            m_InfomationDataList[viewIndex].m_banner = banner.picture;
        } else {
            Log::Line("(m_InfomationDataList.Count = {}ViewIndex = {}", m_InfomationDataList.size(), viewIndex);
        }
    } while (++viewIndex < m_InfomationDataList.size());
    InfomationWindow::InfomationLoad();
}

}  // namespace fluffin
