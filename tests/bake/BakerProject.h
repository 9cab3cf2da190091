#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fluffin {

/// Runs one of the real bakers on a tiny project of its own, in a folder that goes with the test.
class BakerProject : public testing::Test {
protected:
    /// `kind` names the baker and its art folder: "pictures" runs bake-pictures on art/pictures.
    explicit BakerProject(std::string_view kind)
        : m_Kind(kind),
          m_Baker(std::filesystem::read_symlink("/proc/self/exe").replace_filename(fmt::format("bake-{}", kind))),
          m_Project(fmt::format("{}fluffin-{}-{}", testing::TempDir(), kind, getpid())) {}

    /// A fixture that puts files of its own in first asks `IsSkipped` after this.
    void SetUp() override {
        if (!std::filesystem::exists(m_Baker)) GTEST_SKIP() << "this build takes its content from another";
        std::filesystem::create_directories(m_Project / "tools/bake" / m_Kind);
    }
    void TearDown() override { std::filesystem::remove_all(m_Project); }

    /// Writes an art file, `name` being its path below the baker's art folder.
    void Put(const std::string& name, std::string_view text) const {
        const std::filesystem::path file = m_Project / "art" / m_Kind / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// Empty when the baker succeeded; otherwise what it complained of.
    std::string Bake() const {
        const std::string command = fmt::format("env -u FLUFFIN_BAKE_CACHE '{0}' '{1}' '{1}/baked' 2>'{1}/log'",
                                                m_Baker.string(), m_Project.string());
        if (std::system(command.c_str()) == 0) return "";
        std::ifstream log(m_Project / "log");
        return "failed: " + std::string(std::istreambuf_iterator<char>(log), {});
    }

    /// Where the baker writes.
    std::filesystem::path Baked() const { return m_Project / "baked"; }

    const std::string m_Kind;
    const std::filesystem::path m_Baker;
    const std::filesystem::path m_Project;
};

}  // namespace fluffin
