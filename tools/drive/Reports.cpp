#include "drive/Reports.h"

#include <sys/resource.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/GameProbe.h"
#include "platform/host/Display.h"

namespace fluffin {
namespace {

using Json = nlohmann::ordered_json;

/// Pictures load and shaders compile in these, so they are not counted.
constexpr int kWarmUpFrames = 3;

double Rounded(double value, double steps) {
    return std::round(value * steps) / steps + 0.0;
}

double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return Rounded(values.at(static_cast<size_t>(share * (values.size() - 1))), 1000);
}

std::string OneLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

std::string Dump(Driver& driver) {
    Json objects = Json::array();
    for (const auto& [sprite, rect, text] : driver.Visible()) {
        objects.push_back({{"name", sprite ? sprite->Owner().Name() : "Gui"},
                           {"x", Rounded(rect.Centre().x, 10)},
                           {"y", Rounded(rect.Centre().y, 10)},
                           {"w", Rounded(rect.width, 10)},
                           {"h", Rounded(rect.height, 10)},
                           {"depth", Rounded(sprite ? sprite->Depth() : 0, 100)},
                           {"frame", sprite ? sprite->Frame() : 0},
                           {"text", text}});
    }
    const GameProbe game = GameProbe::Take().value_or(GameProbe{});
    return OneLine({{"frame", Scene::FrameCount()},
                    {"state", game.state},
                    {"mode", game.mode},
                    {"coins", game.coins},
                    {"leads", game.leads},
                    {"sounds", driver.TakeSounds()},
                    {"objects", objects}});
}

std::string Bench(Driver& driver, int frames) {
    const auto draw = [] {
        Display::Get().Present();
        return Display::Get().DrawCalls();
    };
    return Measure(
        frames, [&] { driver.Wait(); }, draw);
}

std::string Measure(int frames, const std::function<void()>& update, const std::function<int()>& draw) {
    using Stopwatch = std::chrono::steady_clock;
    for (int i = 0; i < kWarmUpFrames; ++i) draw();
    std::vector<double> updates;
    std::vector<double> wholes;
    int drawCalls = 0;
    for (int i = 0; i < frames; ++i) {
        const Stopwatch::time_point start = Stopwatch::now();
        const auto elapsed = [&] {
            return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
        };
        update();
        updates.push_back(elapsed());
        drawCalls = std::max(drawCalls, draw());
        wholes.push_back(elapsed());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return OneLine({{"update_ms", Quantile(updates, 0.5)},
                    {"frame_ms", Quantile(wholes, 0.5)},
                    {"p99_ms", Quantile(wholes, 0.99)},
                    {"draw_calls", drawCalls},
                    {"rss_mb", usage.ru_maxrss / 1024}});
}

}  // namespace fluffin
