/*
 * Registers the work that turns breed files into game files and contact sheets. A job builds its
 * own Pet and writes the model, textures and pictures. The sheets share lazily built pets instead:
 * each is sculpted when a sheet first asks for it and then reused by the others. Most sheets go
 * through Shoot, which renders one pose on a stage of its own, while the portrait sheets call the
 * pet's own picture methods.
 */
#include "bake/models/pets/Pets.h"

#include <fmt/format.h>

#include <future>

#include "bake/models/common/GlbWriter.h"
#include "bake/models/common/Stage.h"
#include "bake/models/pets/Pet.h"

namespace fluffin::bake {
namespace {

const fs::path kArt = "art/models/pets";
constexpr int kPortraitSize = 320;
constexpr int kFaceSize = 192;
constexpr int kFramesPerClip = 8;
constexpr int kClipsPerSheet = 20;
// Four pages of 20 hold 80 clips; clips beyond that appear on no page until this is raised.
constexpr int kClipSheets = 4;

/// A pet that is built once, when the first sheet needs it.
using LazyPet = std::shared_future<Pet>;

std::vector<fs::path> BreedFiles(const fs::path& project) {
    return FilesBelow(project / kArt / "breeds", ".yaml");
}

void BakePet(const fs::path& breedFile, const fs::path& out) {
    const Pet pet(breedFile);
    const fs::path textures = (out / pet.breed.model).parent_path() / "Textures";
    WriteGlb(pet.model, out / (pet.breed.model + ".glb"));
    pet.model.materials.front().texture->WritePng(textures / (pet.breed.skin + "_2.png"));
    pet.asleep.WritePng(textures / (pet.breed.skin + "_2B.png"));
    pet.Portrait(kPortraitSize).WritePng(out / fmt::format("renders/Breeds/{}.png", pet.breed.number));
    pet.Face(kFaceSize).WritePng(out / fmt::format("renders/Faces/{}.png", pet.breed.number));
    // By the pond: waiting for a bite, and cheering the catch.
    int frame = 2 * pet.breed.number;
    // Each breed takes two numbers in a row: breed 3 writes 6.png and 7.png. Breed numbers must
    // therefore be unique, or pets overwrite each other's pictures.
    for (const char* clip : {"Idle_Sit_N", "Beg"}) {
        pet.Snapshot(clip, kPortraitSize).WritePng(out / fmt::format("renders/Anglers/{}.png", frame++));
    }
}

Image Shoot(const Model& model, const Clip& clip, float time, float yaw, const Camera& camera, int size) {
    Stage stage;
    stage.Add(model, model.PoseAt(clip, time), {.rotation = EulerDegrees({0, yaw, 0})});
    return stage.Render(camera, size, size, 2);
}

Image SidesSheet(const std::vector<LazyPet>& pets) {
    // One fixed camera for all breeds, so that their sizes can be compared. Nine columns hold
    // three breeds with three views each.
    const Camera camera{{0, 1.4f, -5}, {0, 0.7f, 0}, 22};
    ContactSheet sheet(9);
    for (const LazyPet& pet : pets) {
        const Model& model = pet.get().model;
        for (float yaw : {180, 255, 35}) {
            sheet.Add(Shoot(model, model.FindClip(model.defaultClip), 0, yaw, camera, 220), pet.get().breed.root);
        }
    }
    return sheet.Compose();
}

Image PortraitSheet(const std::vector<LazyPet>& pets, Image (Pet::*picture)(int) const, int size) {
    ContactSheet sheet(6);
    // Two passes put the dogs before the cats and keep the order of the files within each group.
    for (bool isCat : {false, true}) {
        for (const LazyPet& pet : pets) {
            if (pet.get().breed.isCat == isCat) sheet.Add((pet.get().*picture)(size));
        }
    }
    return sheet.Compose();
}

/// What the game shows most, for every breed: each has its own proportions to go wrong with.
/// The last row wears the sleeping texture.
Image PoseSheet(const std::vector<LazyPet>& pets) {
    const Camera camera{{0, 1.4f, -5}, {0, 0.8f, 0}, 23};
    ContactSheet sheet(pets.size());
    for (const char* name :
         {"Idle_Sit_N", "Idle_Sit_B", "Eat_Loop", "Idle_down", "Idle_Lie", "Paw", "Beg", "Roll_Petting"}) {
        for (const LazyPet& pet : pets) {
            const Clip& clip = pet.get().model.FindClip(name);
            sheet.Add(Shoot(pet.get().model, clip, clip.Length() * 0.3f, 180, camera, 160));
        }
    }
    for (const LazyPet& pet : pets) {
        // The texture is exchanged in a copy, because the other sheets share the pet and must
        // still see it awake.
        Model sleeper = pet.get().model;
        sleeper.materials.front().texture = std::make_shared<Image>(pet.get().asleep);
        sheet.Add(Shoot(sleeper, sleeper.FindClip(sleeper.defaultClip), 0, 180, camera, 160));
    }
    return sheet.Compose();
}

void AddFrames(ContactSheet& sheet, const Model& model, const Clip& clip, int size = 124, float yaw = 0,
               float pitch = 0.14f) {
    // A yaw of 0 stands for no choice: walks and runs are then seen from the side, other clips
    // nearly from the front.
    if (yaw == 0) yaw = clip.name.starts_with("Walk") || clip.name.starts_with("Run") ? 260 : 195;
    // A loop of 2 seconds is shown at 0, 0.25 and so on to 1.75, since the frame at 2 would repeat
    // the first. Any other clip divides by 7 instead of 8, so that its last frame shows the very
    // end.
    const auto timeOf = [&](int frame) { return clip.Length() * frame / (kFramesPerClip - !clip.isLoop); };
    Stage all;
    for (int frame = 0; frame < kFramesPerClip; ++frame) {
        all.Add(model, model.PoseAt(clip, timeOf(frame)), {.rotation = EulerDegrees({0, yaw, 0})});
    }
    // All frames stand on one stage to find a single camera for them. Framing each by itself would
    // hide how far the pet moves.
    const Camera camera = all.Framing(glm::normalize(glm::vec3(0, -pitch, 1)));
    for (int frame = 0; frame < kFramesPerClip; ++frame) {
        sheet.Add(Shoot(model, clip, timeOf(frame), yaw, camera, size), frame == 0 ? clip.name : "");
    }
}

Image ClipSheet(const Model& model, int page) {
    ContactSheet sheet(2 * kFramesPerClip);
    // Pages count from 0, so page 1 shows the clips with indices 20 to 39, two to a row.
    for (const Clip& clip : model.clips | std::views::drop(page * kClipsPerSheet) | std::views::take(kClipsPerSheet)) {
        AddFrames(sheet, model, clip);
    }
    return sheet.Compose();
}

/// The clips where weight and footing show most, seen from low down and large enough to see a paw leave the floor.
constexpr std::array<std::pair<const char*, float>, 5> kGaitViews = {
    {{"Walk_Loop", 270}, {"Run_Loop", 270}, {"Sit_in", 240}, {"Circle_L", 160}, {"Drag_Loop", 230}}};

Image GaitSheet(const Model& model, const char* clip, float yaw) {
    ContactSheet sheet(kFramesPerClip / 2);
    AddFrames(sheet, model, model.FindClip(clip), 300, yaw, 0.03f);
    return sheet.Compose();
}

}  // namespace

void AddPetJobs(Oven& oven) {
    const fs::path art = oven.Project() / kArt;
    const fs::path code = oven.Project() / "tools/bake/models";
    for (const fs::path& file : BreedFiles(oven.Project())) {
        // Besides the breed's own file, the list names the art and code that all breeds share. The
        // job holds `file` by value, as the loop's variable is gone by the time it may run.
        oven.Add({"pets/" + file.stem().string(),
                  {file, art / "Dog.yaml", art / "Cat.yaml", art / "Poses.yaml", art / "clips", code / "pets",
                   code / "common"},
                  [file](const fs::path& out) { BakePet(file, out); }});
    }
}

void AddPetSheets(Sheets& sheets) {
    std::vector<LazyPet> pets;
    for (const fs::path& file : BreedFiles(sheets.Project())) {
        // Deferred means that the pet is built inside the first get(), on the thread that calls
        // it. Copies of a shared future share the one result. `pet` has to be such a copy, not a
        // reference, because the vector moves its elements as it grows and the jobs outlive it.
        const LazyPet pet = pets.emplace_back(std::async(std::launch::deferred, [file] { return Pet(file); }));
        const std::string name = file.stem();
        if (name != "Shiba" && name != "Munchkin") continue;
        for (int page = 0; page < kClipSheets; ++page) {
            sheets.Add(fmt::format("clips-{}-{}", name, page + 1), [=] { return ClipSheet(pet.get().model, page); });
        }
        for (const auto& [clip, yaw] : kGaitViews) {
            sheets.Add(fmt::format("gaits-{}-{}", name, clip), [=] { return GaitSheet(pet.get().model, clip, yaw); });
        }
    }
    sheets.Add("breeds-poses", [=] { return PoseSheet(pets); });
    sheets.Add("breeds-sides", [=] { return SidesSheet(pets); });
    sheets.Add("breeds-portraits", [=] { return PortraitSheet(pets, &Pet::Portrait, kPortraitSize); });
    sheets.Add("breeds-faces", [=] { return PortraitSheet(pets, &Pet::Face, kFaceSize); });
}

}  // namespace fluffin::bake
