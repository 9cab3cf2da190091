/*
 * Turns the YAML lists of tunes and effects into jobs for an `Oven` and runs them. Each tune is a
 * job of its own, while an effects file is one job that bakes its entries in turn. Either way a
 * sound is made, brought to its loudness by `Level`, and saved once, then copied to its other
 * paths. Tunes become FLAC and effects WAV. `BakeAll` has FluidSynth set itself up before any job
 * can start.
 */
#include <fmt/format.h>

#include "bake/sounds/Effect.h"

namespace fluffin::bake {
namespace {

// Loudness in decibels below full scale, over the loudest stretch of so many seconds.
constexpr float kMusicDecibels = -24;
constexpr double kMusicWindow = 10;
constexpr float kEffectDecibels = -18;
constexpr double kEffectWindow = 0.1;

void SaveUnderEveryPath(const Sound& sound, const std::string& path, const YAML::Node& entry, const fs::path& out,
                        const char* ending) {
    sound.Save(out / (path + ending));
    // An entry without "also" gives an empty loop here.
    for (const YAML::Node& other : entry["also"]) {
        const fs::path copy = out / (other.as<std::string>() + ending);
        fs::create_directories(copy.parent_path());
        // Without an option to overwrite, `copy_file` throws if the target exists, so a path
        // listed twice stops the bake.
        fs::copy_file(out / (path + ending), copy);
    }
}

void BakeEffects(const fs::path& file, const fs::path& out) try {
    Orchestra orchestra;
    for (const auto& entry : YAML::LoadFile(file)) {
        const YAML::Node& effect = entry.second;
        CheckKeys(effect, {"layers", "gain", "also"});
        Sound sound = MixLayers(effect["layers"], orchestra);
        // An entry's gain shifts the common target: -6 asks for -24 decibels instead of -18. The
        // headroom that `Level` keeps still applies.
        sound.Level(kEffectDecibels + (effect["gain"] ? effect["gain"].as<float>() : 0), kEffectWindow);
        SaveUnderEveryPath(sound, entry.first.as<std::string>(), effect, out, ".wav");
    }
} catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from 0 and editors from 1.
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
}

void AddTunes(Oven& oven, const fs::path& list, const fs::path& code) try {
    for (const auto& entry : YAML::LoadFile(list)) {
        CheckKeys(entry.second, {"tune", "also"});
        const auto path = entry.first.as<std::string>();
        // The tune's path is relative to the folder of the list, not to the working directory.
        const fs::path abc = list.parent_path() / entry.second["tune"].as<std::string>();
        // Cloned, because jobs run side by side and the nodes of one document share their memory.
        oven.Add({abc.stem(), {code, list, abc}, [path, abc, tune = YAML::Clone(entry.second)](const fs::path& out) {
                      // Each job plays on an orchestra of its own, so that jobs running side by
                      // side share no synth. Its output folder doubles as the scratch folder.
                      Sound sound = Orchestra().PlayTune(abc, out);
                      sound.Level(kMusicDecibels, kMusicWindow);
                      SaveUnderEveryPath(sound, path, tune, out, ".flac");
                  }});
    }
} catch (const YAML::Exception& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", list.string(), error.mark.line + 1, error.msg));
}

int BakeAll(const fs::path& project, const fs::path& baked) {
    const fs::path code = project / "tools/bake/sounds";
    // FluidSynth sets itself up on first use, which must not happen on several threads at once.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    // Made only to trigger that setup. The synth goes first, because it uses the settings it was
    // made with.
    fluid_settings_t* settings = new_fluid_settings();
    delete_fluid_synth(new_fluid_synth(settings));
    delete_fluid_settings(settings);

    Oven oven("sounds", project, baked);
    AddTunes(oven, project / "art/sounds/music/Tunes.yaml", code);
    for (const fs::path& file : FilesBelow(project / "art/sounds/effects", ".yaml")) {
        oven.Add(
            {"effects-" + file.stem().string(), {code, file}, [file](const fs::path& out) { BakeEffects(file, out); }});
    }
    return oven.Run();
}

}  // namespace
}  // namespace fluffin::bake

int main(int argc, char** argv) try {
    using namespace fluffin::bake;
    // Made absolute, so that the paths hold whatever the working directory becomes.
    if (argc == 3) return BakeAll(fs::absolute(argv[1]), fs::absolute(argv[2]));
    fmt::print(stderr, "usage: bake-sounds PROJECT_DIR BAKED_DIR\n");
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
