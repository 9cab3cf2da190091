/*
 * Starts one task per text file when the component starts; each downloads its file, parses it in
 * the background and then stores the result. Talk files replace lines in PetTalkLiblary. The
 * notice file fills m_InfomationDataList, after which the banners are fetched one by one and
 * InfomationWindow is told that loading is done. A notice's position in the file is its key: the
 * hidden-for-today flags and the banner numbers both go by it, so the list must keep the file's
 * order.
 */
#include "online/notices/InfomationDownloader.h"

#include <algorithm>
#include <array>
#include <iterator>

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
// Notice n starts at field 2 + 9n, so the second one starts at field 11.
constexpr size_t kFirstNoticeField = 2;

std::string DefaultTextURL() {
    return Download::LanguageFolder("information/ZLB2/TEXT3/");
}

std::string DefaultInfomationURL() {
    return Download::LanguageFolder("information/ZLB2/CAMPAIGN/");
}

// A balloon shows four lines of 22 letters, and shrinks what is longer; a line beyond this is cut.
constexpr int kMostTalkUnits = 200;
constexpr size_t kMostTalkLines = 10'000;

// Splits at commas and drops the first piece. A typed backslash and n become a real line break:
// "head,a\nb,c" gives two lines, the first of them broken after the a.
TalkTable::Lines TalkLines(std::string_view body) {
    TalkTable::Lines lines = Strings::Split(Strings::ReplaceAll(body, "\\n", "\n"), ',');
    lines.erase(lines.begin());  // the header
    if (lines.size() > kMostTalkLines) {
        Log::Warning(fmt::format("Of {} talk lines the first {} are kept", lines.size(), kMostTalkLines));
        lines.resize(kMostTalkLines);
    }
    for (std::string& line : lines) {
        // Only lines that need it go through Printable. A line break is also below a space, so
        // broken lines are included, as are bytes from 0x80 up where char is signed.
        if (std::ssize(line) > kMostTalkUnits || std::ranges::any_of(line, [](char letter) { return letter < ' '; }))
            line = Strings::Printable(line, kMostTalkUnits);
    }
    return lines;
}

/// The notices of a file, as read off the main thread.
struct Notices {
    std::optional<int> count;
    std::string countText;
    std::vector<InfomationDownloader::DownLoadInfomationData> read;
    /// False when a notice could not be read; those before it stay.
    bool isWhole = true;
};

using HiddenForToday = std::array<bool, Global::kNoticeFlagCount>;

/// Far more than a window can offer; past these the file is not read.
constexpr int kMostNotices = 1000;

Notices ReadNotices(std::string_view body, const HiddenForToday& hidden, DateTime now) {
    const std::vector<std::string> fields = Strings::Split(body, ',');
    Notices notices;
    notices.countText = fields.size() > kCountField ? Strings::Printable(fields[kCountField], 40) : "";
    notices.count = fields.size() > kCountField ? Strings::ParseInt(fields[kCountField]) : std::nullopt;
    // A missing or unreadable count becomes 0, so no notice is read.
    int count = notices.count.value_or(0);
    if (count > kMostNotices) {
        Log::Warning(fmt::format("Of {} notices the first {} are read", count, kMostNotices));
        count = kMostNotices;
    }
    // A subspan may not start past the end; the min gives an empty rest for a file of fewer than
    // two fields.
    std::span<const std::string> rest = std::span(fields).subspan(std::min(kFirstNoticeField, fields.size()));
    for (int index = 0; index < count; ++index) {
        // Parse fails when fewer than nine fields are left, so a count larger than the file ends
        // here too. Stopping, not skipping, keeps each index in the list equal to the one in the
        // file.
        auto notice = InfomationData::Parse(rest);
        if (!notice) {
            Log::Line("Notice {} cannot be read", index);
            notices.isWhole = false;
            break;
        }
        // A notice past the flags has none.
        const bool isHidden = index < std::ssize(hidden) && hidden[index];
        notice->m_isTodayNoPrint = isHidden || !notice->CheckPeriod(now);
        notices.read.push_back({*notice});
        rest = rest.subspan(InfomationData::kFieldCount);
    }
    return notices;
}

}  // namespace

REGISTER_COMPONENT(InfomationDownloader);

void InfomationDownloader::OnStart() {
    const int month = TimeManager::GetInstance().m_Time.Month();
    PetTalkLiblary& talk = PetTalkLiblary::GetInstance();
    // The month is read once, so the month file and the season file belong together.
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
    // Lines beyond the month's slots are ignored, and slots without a line keep the text they had.
    for (int i = 0; i < slots && i < std::ssize(lines); ++i) {
        PetTalkLiblary::GetInstance().Month(month).TextChanger(i, lines[i]);
    }
}

// The name is taken by value, as the caller's temporary may be gone once the coroutine has
// suspended. The table is a reference and must outlive the task.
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

    Notices notices;
    // The flags and the time are copied into the closure here, so the background work does not
    // touch the singletons.
    std::function<Notices()> read =
        [body = std::move(file.text), hidden = Global::GetInstance().isTodayInfomationNoPrintArray_Two,
         now = TimeManager::GetInstance().m_Time] { return ReadNotices(body, hidden, now); };
    co_await Download::InBackground(std::move(read), notices);
    if (!file.isOk()) {
        Log::Line("INFO\n{}", file.error);
    } else if (!notices.count) {
        Log::Line("The number of notices cannot be read: {}", notices.countText);
    }

    // With no notices there are no banners to wait for, so the window's flag is set directly.
    if (notices.count.value_or(0) == 0) {
        InfomationWindow::m_isLoad = true;
        co_return;
    }
    std::ranges::move(notices.read, std::back_inserter(m_InfomationDataList));
    // After an unreadable notice the earlier ones stay in the list, but no banners are fetched.
    if (notices.isWhole) co_await GetTextures();
}

Task InfomationDownloader::GetTextures() {
    size_t viewIndex = 0;
    do {
        Download banner(fmt::format("{}Banner{}.png", DefaultInfomationURL(), viewIndex));
        co_await banner.Picture();
        // The first banner that fails ends the task before InfomationLoad; banners already stored
        // stay.
        if (!banner.isOk()) co_return;
        // The body runs before the size is tested, so Banner0 is requested even for an empty list
        // and then only logged.
        if (viewIndex < m_InfomationDataList.size()) {
            m_InfomationDataList[viewIndex].m_banner = banner.picture;
        } else {
            Log::Line("(m_InfomationDataList.Count = {}ViewIndex = {}", m_InfomationDataList.size(), viewIndex);
        }
    } while (++viewIndex < m_InfomationDataList.size());
    InfomationWindow::InfomationLoad();
}

}  // namespace fluffin
