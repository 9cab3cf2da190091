/*
 * Bakes small picture projects and checks the atlases, sheets, page images and messages that come
 * out. The set-up writes a palette, a style sheet, symbols and one picture; a test adds its own
 * sources, calls Bake and reads the atlas back as JSON or searches the returned text. An empty
 * text means that the bake went well.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bake/BakerProject.h"

namespace fluffin {
namespace {

class PictureBaker : public BakerProject {
protected:
    PictureBaker() : BakerProject("pictures") {}

    void SetUp() override {
        BakerProject::SetUp();
        // A skip in the base's set-up only returns from that function, so it is asked for again
        // before any file is written.
        if (IsSkipped()) return;
        Put("_palette.yaml", "{ink: '#54382e', paper: '#fffdf7'}");
        Put("_style.css", ".flat { stroke: none }");
        Put("_symbols.svg", R"(<svg><circle id="dot" r="4"/></svg>)");
        Put("Home/Dot.svg", R"(<svg viewBox="0 0 20 10" slice="3 2"><use href="#dot" at="5 5" class="flat"/></svg>)");
    }

    nlohmann::json Atlas(const std::string& folder) const {
        return nlohmann::json::parse(std::ifstream(Baked() / "pictures" / folder / "atlas.json"));
    }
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
    // A list numbers its pictures on from its key, and `~` leaves a gap: 5, then 6 empty, then 7.
    EXPECT_EQ(Atlas("Shop")["sheets"]["Icons"].dump(), R"({"1":"Home/Wall","5":"Home/Dot","7":"Home/Dot"})");

    std::filesystem::remove(m_Project / "art/pictures/Home/Wall.svg");
    EXPECT_NE(Bake().find("Icons.sheet.yaml:1: there is no picture Home/Wall"), std::string::npos);
}

TEST_F(PictureBaker, WritesAPageWithoutAlphaOnlyWhereNoPixelIsClear) {
    Put("Title/Solid.svg", R"(<svg viewBox="0 0 40 30"><rect width="40" height="30" fill="#54382e"/></svg>)");
    ASSERT_EQ(Bake(), "");
    const auto colourType = [&](const std::string& folder) {
        const std::string page = Atlas(folder)["pictures"].begin().value()["page"];
        std::ifstream png(Baked() / "pictures" / folder / page, std::ios::binary);
        std::string head(26, '\0');
        png.read(head.data(), std::ssize(head));
        // The last of these bytes, at offset 25, is the PNG's colour type, after signature, chunk
        // length and type, width, height and bit depth.
        return static_cast<int>(head.back());
    };
    EXPECT_EQ(colourType("Title"), 2) << "RGB";
    EXPECT_EQ(colourType("Home"), 6) << "RGBA, for the dot's clear corners";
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
