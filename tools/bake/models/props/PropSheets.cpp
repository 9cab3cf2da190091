/*
 * Draws contact sheets of the baked props, so that furniture, rooms, small things and toys can be
 * looked over side by side. AddSheets registers each sheet under a name with a function that draws
 * it. Those functions load the props they show, put them on stages and gather the pictures in a
 * ContactSheet. The toy sheets also pose a pet, at the same moment of its clip as the toy.
 */
#include <fmt/format.h>

#include "bake/models/common/Sheets.h"
#include "bake/models/common/Stage.h"
#include "bake/models/pets/Pet.h"
#include "bake/models/props/Props.h"

namespace fluffin::bake {
namespace {

constexpr int kPieces = int(Piece::eMax);
constexpr int kToyPages = 2;
constexpr int kFramesPerClip = 8;

/// Where the pet camera gets to when the pet wanders into the corners of the room.
const Camera kLeftCorner{{-4.6f, 1.4f, 0}, {-8, 1, 3.8f}};
const Camera kRightCorner{{4.6f, 1.4f, 0}, {8, 1, 3.8f}};

const Camera kNearPet{{0, 1.4f, -5}, {0, 0.75f, 0}, 32};
const glm::quat kFacingCamera = EulerDegrees({0, 180, 0});

struct Play {
    std::string toyClip;
    std::string petClip;
    float z = 0;
};

/// A toy is shown in the first of these that it has the clip for.
const Play kPlays[] = {
    {"Kit", "PlayKit", -1.5f}, {"Disc_Catch", "Disc_Catch"}, {"Bite", "Bite"}, {"PlayBall", "PlayBall"}};

Image Screen(const Stage& stage, const Camera& camera = {}) {
    return stage.Render(camera, 480, 800, 2);
}

std::string Triangles(const Model& model) {
    size_t indices = 0;
    // Counts the meshes of the rest pose; three indices make a triangle.
    for (const Mesh& mesh : model.PosedMeshes(model.RestPose())) indices += mesh.indices.size();
    return fmt::format("{}: {} triangles", model.nodes[0].name, indices / 3);
}

}  // namespace

void Props::AddSheets(Sheets& sheets) const {
    for (const fs::path& file : FilesBelow(m_Folder / "furniture", ".yaml")) {
        // `file` is captured by value, so the function does not depend on the loop variable, which
        // is gone after this round.
        sheets.Add("furniture-" + file.stem().string(), [this, file] { return SeriesSheet(file); });
    }
    sheets.Add("furniture-mixed", [this] { return MixedSheet(); });
    sheets.Add("rooms", [this] { return RoomsSheet(); });
    sheets.Add("small-things", [this] { return SmallThingsSheet(); });
    for (int page = 0; page < kToyPages; ++page) {
        const std::string breed = page == 0 ? "Shiba" : "Siamese";
        sheets.Add("toys-" + breed, [this, breed, page] { return ToysSheet(breed, page); });
    }
}

Image Props::SeriesSheet(const fs::path& file) const {
    Stage room;
    room.Add(Load("Sky.yaml").at(0).model);
    ContactSheet icons(2);
    int piece = 0;
    for (const Prop& prop : Load(file)) {
        room.Add(prop.model);
        // The position in the file decides which Piece a prop is taken for, so a series must list
        // its furniture in the order of that enum.
        icons.Add(FurnitureIcon(prop.model, Piece(piece++)), Triangles(prop.model));
    }
    ContactSheet views(3);
    for (const Camera& camera : {kLeftCorner, Camera{}, kRightCorner}) views.Add(Screen(room, camera));

    const Image left = views.Compose();
    const Image right = icons.Compose();
    // The icons set the height of the sheet, and cream shows wherever neither column covers it.
    Image sheet(left.Width() + right.Width(), right.Height(), ParseColor("cream"));
    sheet.Draw(left, 0, 0);
    sheet.Draw(right, left.Width(), 0);
    return sheet;
}

Image Props::MixedSheet() const {
    std::vector<std::vector<Prop>> series;
    for (const fs::path& file : FilesBelow(m_Folder / "furniture", ".yaml")) series.push_back(Load(file));
    ContactSheet sheet(3);
    for (size_t first = 0; first < series.size(); ++first) {
        Stage room;
        room.Add(Load("Sky.yaml").at(0).model);
        // Each room starts one series further on. With 3 series, room 1 takes its pieces from
        // series 1, 2, 0, 1 and so on. There are as many rooms as series, so over the whole sheet
        // each of these pieces of each series appears exactly once.
        for (int piece = 0; piece < kPieces; ++piece) room.Add(series[(first + piece) % series.size()].at(piece).model);
        sheet.Add(Screen(room));
    }
    return sheet.Compose();
}

Image Props::RoomsSheet() const {
    ContactSheet sheet(4);
    for (const fs::path& file : FilesBelow(m_Folder / "rooms", ".yaml")) {
        const Model room = Load(file).at(0).model;
        Stage stage;
        stage.Add(room);
        sheet.Add(Screen(stage), Triangles(room));
    }
    return sheet.Compose();
}

Image Props::SmallThingsSheet() const {
    ContactSheet sheet(8);
    for (const char* file : {"Toys.yaml", "SmallThings.yaml", "Capsule.yaml"}) {
        for (const Prop& prop : Load(file)) {
            Stage stage;
            stage.Add(prop.model, Transform{.rotation = kFacingCamera});
            sheet.Add(stage.Render(stage.Framing({0, -0.4f, 1}), 240, 240), Triangles(prop.model));
        }
    }
    return sheet.Compose();
}

Image Props::ToysSheet(const std::string& breed, int page) const {
    // Breeds are looked up beside the props folder, under the same parent.
    const Pet pet(m_Folder.parent_path() / "pets/breeds" / (breed + ".yaml"));
    const std::vector<Prop> toys = Load("Toys.yaml");
    ContactSheet sheet(kFramesPerClip);
    // The pages deal the toys out in turn: page 0 shows toys 0, 2, 4 and page 1 shows 1, 3, 5,
    // each with its own breed.
    for (size_t i = page; i < toys.size(); i += kToyPages) {
        const Model& toy = toys[i].model;
        const auto hasClip = [&](const Play& play) {
            return std::ranges::count(toy.clips, play.toyClip, &Clip::name) > 0;
        };
        const Play& play = *std::ranges::find_if(kPlays, hasClip);
        const Clip& toyClip = toy.FindClip(play.toyClip);
        const Clip& petClip = pet.model.FindClip(play.petClip);
        for (int frame = 0; frame < kFramesPerClip; ++frame) {
            // Takes the middle of each of 8 equal slices, which avoids the two ends of the clip. A
            // pet clip of 4 seconds is shown at 0.25, 0.75 and so on up to 3.75.
            const float time = petClip.Length() * (frame + 0.5f) / kFramesPerClip;
            Stage stage;
            stage.Add(pet.model, pet.model.PoseAt(petClip, time), {.rotation = kFacingCamera});
            // The toy is posed at the pet's time, not at a share of its own length, so the picture
            // shows how well the two clips keep step.
            stage.Add(toy, toy.PoseAt(toyClip, time), {{0, 0, play.z}, kFacingCamera});
            sheet.Add(stage.Render(kNearPet, 230, 230, 2), frame == 0 ? toy.nodes[0].name : "");
        }
    }
    return sheet.Compose();
}

}  // namespace fluffin::bake
