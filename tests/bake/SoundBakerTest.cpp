#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fluffin {
namespace {

namespace fs = std::filesystem;

/// Runs the real baker on a tiny project.
class SoundBaker : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(m_Baker)) GTEST_SKIP() << "this build takes its content from another";
        fs::create_directories(m_Project / "tools/bake/sounds");
        Put("music/Tunes.yaml", "{}");
    }
    void TearDown() override { fs::remove_all(m_Project); }

    void Put(const std::string& name, std::string_view text) const {
        const fs::path file = m_Project / "art/sounds" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    bool Bake() const {
        const std::string command = fmt::format("env -u FLUFFIN_BAKE_CACHE '{0}' '{1}' '{1}/baked' 2>'{1}/log'",
                                                m_Baker.string(), m_Project.string());
        return std::system(command.c_str()) == 0;
    }

    bool isBaked(const std::string& path) const { return fs::exists(m_Project / "baked" / (path + ".wav")); }

    const fs::path m_Baker = fs::read_symlink("/proc/self/exe").replace_filename("bake-sounds");
    const fs::path m_Project = fmt::format("{}fluffin-sounds-{}", testing::TempDir(), getpid());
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
    ASSERT_TRUE(Bake());
    ASSERT_TRUE(isBaked("Audio/SFX/Moving"));

    Put("effects/A.yaml", Effect("Audio/SFX/Quick", kQuick, "Audio/SFX/Moving"));
    Put("effects/B.yaml", Effect("Audio/SFX/Slow", kSlow) + Effect("Audio/SFX/Other", kQuick));
    ASSERT_TRUE(Bake());
    EXPECT_TRUE(isBaked("Audio/SFX/Moving"));
    EXPECT_TRUE(isBaked("Audio/SFX/Other"));
}

}  // namespace
}  // namespace fluffin
