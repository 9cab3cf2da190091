#include "drive/Reports.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/GameProbe.h"
#include "drive/Measure.h"
#include "platform/host/Display.h"

namespace fluffin {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kTenths = 10;
constexpr double kHundredths = 100;

double Rounded(double value, double steps) {
    return std::round(value * steps) / steps + 0.0;
}

std::string OneLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

std::string Dump(Driver& driver) {
    Json objects = Json::array();
    for (const auto& [sprite, rect, text] : driver.Visible()) {
        objects.push_back({{"name", sprite ? sprite->Owner().Name() : "Gui"},
                           {"x", Rounded(rect.Centre().x, kTenths)},
                           {"y", Rounded(rect.Centre().y, kTenths)},
                           {"w", Rounded(rect.width, kTenths)},
                           {"h", Rounded(rect.height, kTenths)},
                           {"depth", Rounded(sprite ? sprite->Depth() : 0, kHundredths)},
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

std::string Draw() {
    const auto start = std::chrono::steady_clock::now();
    Display::Get().Present();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return OneLine({{"frame_ms", Rounded(elapsed.count(), 1000)}, {"draw_calls", Display::Get().DrawCalls()}});
}

}  // namespace fluffin
