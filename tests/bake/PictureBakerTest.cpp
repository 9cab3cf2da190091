#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fluffin {
namespace {

namespace fs = std::filesystem;

/// Runs the real baker on a tiny project.
class PictureBaker : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(m_Baker)) GTEST_SKIP() << "this build takes its content from another";
        fs::create_directories(m_Project / "tools/bake/pictures");
        Put("_palette.yaml", "{ink: '#54382e', paper: '#fffdf7'}");
        Put("_style.css", ".flat { stroke: none }");
        Put("_symbols.svg", R"(<svg><circle id="dot" r="4"/></svg>)");
        Put("Home/Dot.svg", R"(<svg viewBox="0 0 20 10" slice="3 2"><use href="#dot" at="5 5" class="flat"/></svg>)");
    }
    void TearDown() override { fs::remove_all(m_Project); }

    void Put(const std::string& name, std::string_view text) const {
        const fs::path file = m_Project / "art/pictures" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// What the baker complained of, if it failed.
    std::string Bake() const {
        const std::string command = fmt::format("env -u FLUFFIN_BAKE_CACHE '{0}' '{1}' '{1}/baked' 2>'{1}/log'",
                                                m_Baker.string(), m_Project.string());
        if (std::system(command.c_str()) == 0) return "";
        std::ifstream log(m_Project / "log");
        return "failed: " + std::string(std::istreambuf_iterator<char>(log), {});
    }

    nlohmann::json Atlas(const std::string& folder) const {
        return nlohmann::json::parse(std::ifstream(m_Project / "baked/pictures" / folder / "atlas.json"));
    }

    const fs::path m_Baker = fs::read_symlink("/proc/self/exe").replace_filename("bake-pictures");
    const fs::path m_Project = fmt::format("{}fluffin-pictures-{}", testing::TempDir(), getpid());
};

TEST_F(PictureBaker, WritesAtlasesAndSheetsWithGaps) {
    Put("Home/Wall.svg", R"(<svg viewBox="0 0 480 800"/>)");
    Put("Shop/Icons.sheet.yaml", "1: Home/Wall\n5: [Home/Dot, ~, Home/Dot]");
    ASSERT_EQ(Bake(), "");

    const nlohmann::json pictures = Atlas("Home")["pictures"];
    EXPECT_EQ(pictures["Dot"]["size"], nlohmann::json({20, 10}));
    EXPECT_EQ(pictures["Dot"]["rect"][2], 40);
    EXPECT_EQ(pictures["Dot"]["slice"], nlohmann::json({3, 2, 3, 2}));
    EXPECT_NE(pictures["Dot"]["page"], pictures["Wall"]["page"]);
    EXPECT_EQ(Atlas("Shop")["sheets"]["Icons"].dump(), R"({"1":"Home/Wall","5":"Home/Dot","7":"Home/Dot"})");

    fs::remove(m_Project / "art/pictures/Home/Wall.svg");
    EXPECT_NE(Bake().find("Icons.sheet.yaml:1: there is no picture Home/Wall"), std::string::npos);
}

TEST_F(PictureBaker, ReportsFaultsWithFileAndLine) {
    for (const char* element : {R"(<use href="#missing"/>)", R"(<g class="missing"/>)", R"(<g fill="missing"/>)",
                                R"(<g at="1"/>)", R"(<g x="1" x="2"/>)", "<g x=1/>"}) {
        Put("Home/Bad.svg", fmt::format("<svg viewBox=\"0 0 8 8\">\n<g/>\n{}\n</svg>", element));
        EXPECT_NE(Bake().find("Home/Bad.svg:3: "), std::string::npos) << element;
    }
}

}  // namespace
}  // namespace fluffin
