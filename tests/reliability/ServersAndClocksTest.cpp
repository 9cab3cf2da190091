#include <list>
#include <thread>

#include "drive/Monkey.h"
#include "frame/Global.h"
#include "pet/PetModelManager.h"
#include "platform/host/FrameLoop.h"
#include "reliability/Ordeal.h"
#include "reliability/Socket.h"

namespace fluffin {
namespace {

using namespace std::chrono_literals;

/// A little more than the title waits for the backend.
constexpr int kTitlePatience = 7200;
/// Far more than a busy machine needs, and less than any of the network's time-outs.
constexpr auto kLongestFrame = 8s;

std::string Answer(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

struct Misconduct {
    const char* name;
    /// Makes its answer to every request, which it then keeps open. None for a server that is down. Made as the test
    /// runs, since some answers take megabytes that every other test's process would hold too.
    std::string (*answer)() = nullptr;
    /// Each request fails at once, so the title has nothing to wait for.
    bool isFailing = false;
};

/// As much as the game takes: small records, as many as fit.
std::string Flood() {
    std::string records = R"({"results":[)";
    while (records.size() < 16'000'000) records += R"({"objectId":"a","createDate":"2026-05-04T00:00:00Z","n":1},)";
    return Answer(200, records + R"({"objectId":"a","createDate":"2026-05-04T00:00:00Z"}]})");
}

void PrintTo(const Misconduct& misconduct, std::ostream* out) {
    *out << misconduct.name;
}

class Impostor {
public:
    explicit Impostor(const Misconduct& misconduct) {
        if (!misconduct.answer) return;
        m_Listener.Listen();
        m_Thread = std::jthread([this, answer = misconduct.answer()] {
            std::list<Socket> connections;
            for (int accepted; (accepted = m_Listener.Accept()) >= 0;) {
                connections.emplace_back(accepted).Receive();
                connections.back().Send(answer);
            }
        });
    }
    ~Impostor() { m_Listener.Shut(SHUT_RDWR); }

    const std::string& Url() const { return m_Url; }

private:
    Socket m_Listener;
    std::string m_Url = fmt::format("http://127.0.0.1:{}", m_Listener.Bind());
    std::jthread m_Thread;
};

class BadServer : public Ordeal, public testing::WithParamInterface<Misconduct> {
protected:
    /// Bare frames, without the moment that the driver gives a server in each.
    static void RunTimedFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            FrameLoop::Step();
            ASSERT_LT(std::chrono::steady_clock::now() - start, kLongestFrame);
        }
    }
};

TEST_P(BadServer, StallsNoFrameAndCostsNothing) {
    Live([&] {
        const Impostor server(GetParam());
        options.settings.server = server.Url();
        Driver game(options);
        game.Wait(30);
        int waited = 0;
        for (; waited < kTitlePatience && !game.FindObject("TouchStart"); ++waited) {
            RunTimedFrames(1);
            // Time for the network, which takes real time while the frames do not.
            if (GetParam().isFailing) std::this_thread::sleep_for(1ms);
        }
        if (GetParam().isFailing) {
            EXPECT_LT(waited, 600) << "the title waited for a request that had failed";
        }
        game.Run("expect object TouchStart\ntap @TouchStart\npause\nresume");
        RunTimedFrames(600);
        game.Run("expect no state eTitle\nmonkey 60");
    });
    Driver game(options);
    ExpectBothPets();
    EXPECT_GE(Global::GetInstance().Coin, kCoins);
    EXPECT_EQ(Global::GetInstance().m_FriendID.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(
    , BadServer,
    testing::Values(
        Misconduct{"Down", nullptr, true}, Misconduct{"Silent", [] { return std::string(); }},
        Misconduct{"Slow", [] { return std::string("HTTP/1.1 200 -\r\nContent-Length: 99\r\n\r\n{\"objectId\":"); }},
        Misconduct{"NotHttp", [] { return std::string("\x16\x03\xff\r\n\r\n"); }, true},
        Misconduct{"Failing", [] { return Answer(500, "\xff{}" + std::string(1'000'000, '\x07')); }, true},
        Misconduct{"LoginPage", [] { return Answer(200, "<html>Welcome, 2, guests, \xe3\x81</html>"); }, true},
        Misconduct{"WrongTypes", [] { return Answer(200, R"({"results":[{"objectId":1,"createDate":[]}]})"); }, true},
        Misconduct{"Flood", &Flood},
        Misconduct{
            "Texts",
            [] { return Answer(200, "h,1," + std::string(2'000'000, '\x01') + ",\x1b[2J,2015_1_1,2099_12_31,,,,,"); },
            true},
        Misconduct{"LastDay", [] { return Answer(200, R"({"objectId":"","createDate":"9999-12-31T23:59:59Z"})"); }},
        Misconduct{"FirstDay", [] { return Answer(200, R"({"objectId":"","createDate":"0001-01-01T00:00:00Z"})"); }}),
    testing::PrintToStringParamName());

struct Journey {
    const char* name;
    int days;
    const char* zone = "UTC";
};

void PrintTo(const Journey& journey, std::ostream* out) {
    *out << journey.name;
}

class OddClock : public Ordeal, public testing::WithParamInterface<Journey> {
protected:
    static void ExpectSoundPet() {
        ExpectBothPets();
        const PetModelManager& pet = MainManager::GetInstance().Pet();
        for (const float gauge : {pet.fHangryPoint, pet.fHappyPoint, pet.fPurityPoint, pet.fHealthPoint}) {
            EXPECT_GT(gauge, 0);
            EXPECT_LE(gauge, PetRecord::kFullGauge);
        }
        EXPECT_GE(pet.GetBreedingDates(), 1);
        EXPECT_GE(Global::GetInstance().Coin, kCoins);
    }
};

TEST_P(OddClock, CostsNothingAndNorDoesTheWayBack) {
    Live([&] {
        setenv("TZ", GetParam().zone, true);
        options.clock = options.clock.AddDays(GetParam().days).ToLocalTime();
        Driver game(options);
        GetHome(game);
        game.Wait(600);
        ExpectSoundPet();
    });
    options.clock = options.clock.AddHours(1);
    Driver game(options);
    GetHome(game);
    ExpectSoundPet();
    PlayAtRandom(game, 600);
}

INSTANTIATE_TEST_SUITE_P(, OddClock,
                         testing::Values(Journey{"AYearAway", 365}, Journey{"SetBackADay", -1},
                                         Journey{"SetBackTo1970", -20'577}, Journey{"FarEast", 0, "<+14>-14"},
                                         Journey{"FarWest", 0, "<-12>12"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace fluffin
