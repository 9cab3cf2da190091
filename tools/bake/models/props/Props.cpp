/*
 * Bakes prop descriptions into files. AddJobs registers one oven job for each YAML file it accepts
 * below the props folder, and the job's callback runs Bake, which goes through the file's
 * resources and writes a PNG for a texture or a GLB for a model, with an icon where the definition
 * has one. Load builds the same models but keeps them in memory; FurnitureIcon uses it to put the
 * sky behind a room.
 */
#include "bake/models/props/Props.h"

#include <fmt/format.h>

#include "bake/models/common/GlbWriter.h"
#include "bake/models/common/Stage.h"
#include "bake/models/props/PropBuilder.h"

namespace fluffin::bake {
namespace {

constexpr int kIconPixels = 256;
constexpr float kIconOutlineScale = 2;

/// A loose texture is described by a picture and its tint alone.
bool isTexture(const std::string& path) {
    return path.find("/Textures/") != std::string::npos;
}

/// Walls and a floor have no shape of their own, so their icon is a view of the room on a card.
Image OnCard(const Image& view) {
    const auto card = [](std::string_view style) {
        return Image::FromSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">
            <rect x="8" y="8" width="112" height="112" rx="16" {}/></svg>)",
                                          style),
                              kIconPixels / 128.0f);
    };
    Image icon = card("");
    for (int y = 0; y < kIconPixels; ++y) {
        // The colour comes from the view and the alpha from the card, so the card's round corners
        // cut the view.
        for (int x = 0; x < kIconPixels; ++x) icon.At(x, y) = {glm::vec3(view.At(x, y)), icon.At(x, y).a};
    }
    // The border comes last because the loop above replaces the card's colours. At 256 / 128 = 2
    // pixels per SVG unit its stroke is 6 pixels wide.
    icon.Draw(card(R"(fill="none" stroke="#54382e" stroke-width="3")"), 0, 0);
    return icon;
}

}  // namespace

Props::Props(const fs::path& project)
    : m_Folder(fs::absolute(project / "art/models/props")), m_Code(fs::absolute(project / "tools/bake/models")) {}

void Props::AddJobs(Oven& oven) const {
    for (const fs::path& file : FilesBelow(m_Folder, ".yaml")) {
        if (file.parent_path().filename() == "shared") continue;
        // Sky.yaml is in each job's list because Bake may load it for a style icon, whatever file
        // the job is for. The callback holds `this`, so the Props object must outlive the jobs.
        oven.Add({"props/" + file.stem().string(),
                  {file, m_Folder / "Sky.yaml", m_Folder / "shared", m_Folder / "pictures", m_Code / "common",
                   m_Code / "props"},
                  [this, file](const fs::path& out) { Bake(file, out); }});
    }
}

std::vector<Props::Prop> Props::Load(const fs::path& file) const {
    const PropFile source(m_Folder, m_Folder / file);
    std::vector<Prop> props;
    for (const std::string& path : source.Resources()) {
        if (!isTexture(path)) props.push_back({path, BuildProp(source, path)});
    }
    return props;
}

void Props::Bake(const fs::path& file, const fs::path& out) const {
    const PropFile source(m_Folder, file);
    for (const std::string& path : source.Resources()) {
        const YAML::Node& definition = source.Definition(path);
        if (isTexture(path)) {
            source.Picture(definition["picture"].as<std::string>(), definition["tint"].as<std::string>())
                .WritePng(out / (path + ".png"));
            continue;
        }
        const Model model = BuildProp(source, path);
        WriteGlb(model, out / (path + ".glb"));
        if (definition["icon"]) {
            const int row = definition["icon"].as<int>();
            // The icon number counts through the pieces series by series: 9 % 6 = 3 is a curtain.
            // The file keeps the whole number.
            FurnitureIcon(model, Piece(row % int(Piece::eMax)))
                .WritePng(out / fmt::format("renders/Furniture/{}.png", row));
        }
    }
}

Image Props::FurnitureIcon(const Model& model, Piece piece) const {
    Stage stage;
    stage.Add(model);
    stage.ScaleOutlines(kIconOutlineScale);
    if (piece == Piece::eStyle) {
        stage.Add(Load("Sky.yaml").at(0).model);
        return OnCard(stage.Render({{0.1f, 4, -3}, {0.1f, 3.2f, 7.5f}, 54}, kIconPixels, kIconPixels));
    }
    // A carpet is looked at steeply, 1.5 down for 1 along z or about 56 degrees, since it would be
    // a thin line from the side.
    const glm::vec3 direction = piece == Piece::eCarpet ? glm::vec3(0, -1.5f, 1) : glm::vec3(-0.25f, -0.22f, 1);
    return stage.Render(stage.Framing(direction), kIconPixels, kIconPixels);
}

}  // namespace fluffin::bake
