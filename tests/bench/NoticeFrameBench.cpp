// Not tests: `./check bench` runs these one by one. The frame that opens the notice window sends its banner to the
// GPU, and a downloaded banner must cost that frame no more than its pixels.

#include <random>

#include "drive/Driver.h"
#include "platform/core/Resources.h"
#include "platform/files/File.h"
#include "platform/graphics/Texture.h"
#include "platform/host/Display.h"
#include "platform/net/ServiceSettings.h"
#include "server/Server.h"

namespace fluffin {
namespace {

/// As large as a download may be.
constexpr glm::ivec2 kNoiseSize{2048, 1024};
constexpr int kMostFrames = 3600;

std::string NoisePng() {
    std::mt19937 random(1);
    Image noise{kNoiseSize.x, kNoiseSize.y, std::vector<uint8_t>(size_t{4} * kNoiseSize.x * kNoiseSize.y)};
    // Solid, as banners are, so that the file is packed rather than stored and takes as long to unpack as a picture.
    for (size_t i = 0; i < noise.pixels.size(); ++i)
        noise.pixels[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(random());
    return noise.EncodePng();
}

/// Adopts a dog and goes home, drawing each frame, and prints the longest frame in the first second of the notice
/// window. Run in tests/play, where the scripts are.
void MeasureNoticeFrame(const char* banner) {
    Driver game(Driver::Options{});
    game.Run("include parts/choose-dog.play\ninclude parts/name-dog.play");
    double longest = 0;
    for (int frame = 0, openFor = 0; frame < kMostFrames && openFor < kFramesPerSecond; ++frame) {
        game.Wait();
        const auto start = std::chrono::steady_clock::now();
        Display::Get().Present();
        const std::chrono::duration<double, std::milli> drawn = std::chrono::steady_clock::now() - start;
        if (!game.FindObject("NoticeClose")) continue;
        longest = std::max(longest, drawn.count());
        ++openFor;
    }
    ASSERT_GT(longest, 0) << "no notice window";
    fmt::print("notice {} {:.1f}\n", banner, longest);
}

TEST(DISABLED_NoticeFrame, PackagedBanner) {
    MeasureNoticeFrame("packaged");
}

TEST(DISABLED_NoticeFrame, NoisyBanner) {
    const std::filesystem::path folder = Driver::ScratchFolder() / "web";
    File::WriteSynced(folder / "information/ZLB2/CAMPAIGN/EN/Banner0.png", NoisePng(), File::IfExists::eFail);
    server::Options options{.webFolders = {folder, Resources::WebFolder()}};
    if (const auto baked = Resources::Find("web")) options.webFolders.push_back(*baked);
    const server::Server host(options);
    ServiceSettings::Get().webHost = host.Url();
    MeasureNoticeFrame("noisy");
}

}  // namespace
}  // namespace fluffin
