// Not tests: `./check bench` runs these one by one. Whatever a server sends, the longest frame while the game takes
// it must stay within two frames of a 30 Hz display.

#include <time.h>

#include <list>
#include <thread>

#include "drive/Driver.h"
#include "platform/core/Resources.h"
#include "platform/files/File.h"
#include "platform/host/Display.h"
#include "platform/host/FrameLoop.h"
#include "platform/net/ServiceSettings.h"
#include "reliability/Socket.h"
#include "server/Server.h"

namespace fluffin {
namespace {

/// Just within what the game takes at all.
constexpr size_t kLargestAnswer = 16'000'000;
constexpr size_t kNoticeTitle = 2'000'000;
constexpr size_t kTalkLine = 250'000;

/// Answers every request with the same body, but only after a while, so that it comes once the game has started.
class Hostile {
public:
    explicit Hostile(const std::string& body) {
        m_Answer =
            fmt::format("HTTP/1.1 200 -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
        m_Listener.Listen();
        m_Thread = std::jthread([this] {
            std::list<std::jthread> answering;
            for (int accepted; (accepted = m_Listener.Accept()) >= 0;) {
                answering.emplace_back([this, accepted] {
                    Socket connection(accepted);
                    connection.Receive();
                    std::this_thread::sleep_for(std::chrono::seconds(3));
                    connection.Send(m_Answer);
                    connection.Shut(SHUT_WR);
                    while (!connection.Receive().empty()) {
                    }
                });
            }
        });
    }
    ~Hostile() { m_Listener.Shut(SHUT_RDWR); }

    const std::string& Url() const { return m_Url; }

private:
    Socket m_Listener;
    std::string m_Url = fmt::format("http://127.0.0.1:{}", m_Listener.Bind());
    std::string m_Answer;
    std::jthread m_Thread;
};

/// Small records, as many as fit, made at the device's own time, so that the game has no new lag to make up.
std::string Records() {
    std::string body = R"({"results":[)";
    while (body.size() < kLargestAnswer - 100) body += R"({"objectId":"a","createDate":"2026-05-04T09:00:00Z","n":1},)";
    return body + R"({"objectId":"a","createDate":"2026-05-04T09:00:00Z"}]})";
}

/// The game's own web files, with `files` (paths below the web folder, and their bodies) in front of them.
std::unique_ptr<server::Server> WebHost(const std::map<std::string, std::string>& files) {
    const std::filesystem::path folder = Driver::ScratchFolder() / "hostile-web";
    for (const auto& [path, body] : files) File::WriteSynced(folder / path, body, File::IfExists::eReplace);
    server::Options options{.webFolders = {folder, Resources::WebFolder()}};
    if (const auto baked = Resources::Find("web")) options.webFolders.push_back(*baked);
    auto host = std::make_unique<server::Server>(options);
    ServiceSettings::Get().webHost = host->Url();
    return host;
}

/// The longest frames, by the clock on the wall and by the main thread's own time, which a busy machine's other
/// work leaves out, in milliseconds.
struct Longest {
    double wall = 0;
    double own = 0;

    void Take(const Longest& other) {
        wall = std::max(wall, other.wall);
        own = std::max(own, other.own);
    }
};

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Frames as a window runs them, each with its drawing.
Longest LongestOf(int frames) {
    Longest longest;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        const double ownStart = ThreadMilliseconds();
        FrameLoop::Step();
        Display::Get().Present();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        longest.Take({taken.count(), ThreadMilliseconds() - ownStart});
        // The answers come in real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return longest;
}

void Print(const char* name, const Longest& longest) {
    fmt::print("hostile {} {:.1f} {:.1f}\n", name, longest.wall, longest.own);
}

/// The driver's frames are not drawn, so the first that is drawn sends the screen's pictures to the GPU.
void Warm() {
    LongestOf(10);
}

/// From a second after the start, while the answers come.
Longest LongestOfStart(Driver& game) {
    game.Wait(60);
    Warm();
    return LongestOf(900);
}

TEST(DISABLED_HostileServer, Calm) {
    const auto web = WebHost({});
    Driver game(Driver::Options{});
    Print("calm", LongestOfStart(game));
}

TEST(DISABLED_HostileServer, BackendAnswerCalm) {
    const Hostile backend(R"({"results":[{"objectId":"a","createDate":"2026-05-04T09:00:00Z"}]})");
    const auto web = WebHost({});
    Driver::Options options;
    options.settings.server = backend.Url();
    Driver game(options);
    Print("answer-calm", LongestOfStart(game));
}

TEST(DISABLED_HostileServer, BackendAnswerOf16MB) {
    const Hostile backend(Records());
    const auto web = WebHost({});
    Driver::Options options;
    options.settings.server = backend.Url();
    Driver game(options);
    Print("answer", LongestOfStart(game));
}

/// The longest frame from the end of the first day's naming until the notice window has been open for two seconds.
Longest LongestToNotice(Driver& game) {
    game.Run("include parts/choose-dog.play\ninclude parts/name-dog.play");
    Longest longest;
    Warm();
    for (int frame = 0; frame < 3600 && !game.FindObject("NoticeClose"); ++frame) longest.Take(LongestOf(1));
    EXPECT_TRUE(game.FindObject("NoticeClose")) << "no notice window";
    longest.Take(LongestOf(120));
    return longest;
}

TEST(DISABLED_HostileServer, NoticeTitleCalm) {
    const auto web = WebHost(
        {{"information/ZLB2/CAMPAIGN/EN/Information.txt", "Notices,1,A title,A text,2015_1_1,2099_12_31,,,,,"}});
    Driver game(Driver::Options{});
    Print("title-calm", LongestToNotice(game));
}

TEST(DISABLED_HostileServer, NoticeTitleOf2MB) {
    const auto web = WebHost({{"information/ZLB2/CAMPAIGN/EN/Information.txt",
                               "Notices,1," + std::string(kNoticeTitle, 'W') + ",A text,2015_1_1,2099_12_31,,,,,"}});
    Driver game(Driver::Options{});
    Print("title", LongestToNotice(game));
}

/// The longest frame of six lines said.
Longest LongestOfTalk(const std::string& line) {
    std::string lines = "Lines";
    for (int i = 0; i < 12; ++i) lines += "," + line;
    std::map<std::string, std::string> files;
    for (const char* name : {"Month5", "Season5", "Normal", "Soliloquy", "DailyText"})
        files[fmt::format("information/ZLB2/TEXT3/EN/{}.txt", name)] = lines;
    const auto web = WebHost(files);
    Driver game(Driver::Options{});
    game.Run("include parts/choose-dog.play\ninclude parts/name-dog.play\ninclude parts/notices.play\nwait 120");
    Warm();
    Longest longest;
    for (int say = 0; say < 6; ++say) {
        game.Run("key E");
        longest.Take(LongestOf(120));
    }
    return longest;
}

TEST(DISABLED_HostileServer, TalkLineCalm) {
    Print("talk-calm", LongestOfTalk("Hello there"));
}

TEST(DISABLED_HostileServer, TalkLineOf250000Characters) {
    // A quarter of it control characters.
    std::string line;
    for (size_t i = 0; i < kTalkLine; ++i) line += i % 4 ? 'w' : '\x07';
    Print("talk", LongestOfTalk(line));
}

TEST(DISABLED_HostileServer, HouseAdsOf16MB) {
    const Hostile web("House ads,1," + std::string(kLargestAnswer - 20, ','));
    ServiceSettings::Get().webHost = web.Url();
    Driver game(Driver::Options{});
    Print("ads", LongestOfStart(game));
}

TEST(DISABLED_HostileServer, CampaignOf16MB) {
    const Hostile web("2,3," + std::string(kLargestAnswer - 20, ','));
    ServiceSettings::Get().webHost = web.Url();
    Driver game(Driver::Options{});
    Print("campaign", LongestOfStart(game));
}

}  // namespace
}  // namespace fluffin
