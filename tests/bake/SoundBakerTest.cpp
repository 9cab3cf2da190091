#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "bake/BakerProject.h"

namespace fluffin {
namespace {

class SoundBaker : public BakerProject {
protected:
    SoundBaker() : BakerProject("sounds") {}

    void SetUp() override {
        BakerProject::SetUp();
        if (IsSkipped()) return;
        Put("music/Tunes.yaml", "{}");
    }

    bool isBaked(const std::string& path) const { return std::filesystem::exists(Baked() / (path + ".wav")); }
};

/// An effect of one layer, saved also at `also` when it is given.
std::string Effect(std::string_view path, std::string_view layer, std::string_view also = {}) {
    std::string entry = fmt::format("{}:\n  layers: [{}]\n", path, layer);
    if (!also.empty()) entry += fmt::format("  also: [{}]\n", also);
    return entry;
}

TEST_F(SoundBaker, KeepsASoundThatMovesToAnotherFile) {
    // The file that takes the sound over is quick to bake, and the one that gives it up is slow.
    constexpr std::string_view kQuick = "{tone: 523, seconds: 0.05}";
    constexpr std::string_view kSlow = "{cry: 262, vowels: au, seconds: 2.5}";
    Put("effects/A.yaml", Effect("Audio/SFX/Quick", kQuick));
    Put("effects/B.yaml", Effect("Audio/SFX/Slow", kSlow, "Audio/SFX/Moving"));
    ASSERT_EQ(Bake(), "");
    ASSERT_TRUE(isBaked("Audio/SFX/Moving"));

    Put("effects/A.yaml", Effect("Audio/SFX/Quick", kQuick, "Audio/SFX/Moving"));
    Put("effects/B.yaml", Effect("Audio/SFX/Slow", kSlow) + Effect("Audio/SFX/Other", kQuick));
    ASSERT_EQ(Bake(), "");
    EXPECT_TRUE(isBaked("Audio/SFX/Moving"));
    EXPECT_TRUE(isBaked("Audio/SFX/Other"));
}

}  // namespace
}  // namespace fluffin
