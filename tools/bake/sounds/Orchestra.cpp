#include "bake/sounds/Orchestra.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <map>

namespace fluffin::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kDrumChannel = 9;
constexpr int kVelocity = 96;
constexpr int kReverbController = 91;
constexpr double kNoteRingSeconds = 1;
constexpr double kTuneRingSeconds = 4;
constexpr int kMidiTicksPerBeat = 480;

std::string ConvertToMidi(const fs::path& abc, const fs::path& scratchFolder) {
    const fs::path midi = scratchFolder / "tune.mid";
    const fs::path log = scratchFolder / "tune.log";
    const char* arguments[] = {"abc2midi", abc.c_str(), "-o", midi.c_str(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("abc2midi cannot be started");
    waitpid(child, nullptr, 0);

    // Its warnings are bars of the wrong length and the like, and its exit status does not tell of them.
    const std::string said = ReadFile(log);
    const size_t complaint = std::min(said.find("Error"), said.find("Warning"));
    if (complaint != std::string::npos) throw std::runtime_error(abc.string() + ": " + said.substr(complaint));
    const std::string bytes = ReadFile(midi);
    fs::remove(midi);
    fs::remove(log);
    return bytes;
}

}  // namespace

Orchestra::Orchestra()
    : m_Settings(new_fluid_settings(), &delete_fluid_settings), m_Synth(nullptr, &delete_fluid_synth) {
    fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", kSampleRate);
    // Unpacking every instrument would take longer than all the playing.
    fluid_settings_setint(m_Settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(m_Settings.get(), "player.reset-synth", 0);
    fluid_settings_setnum(m_Settings.get(), "synth.reverb.room-size", 0.45);
    m_Synth.reset(new_fluid_synth(m_Settings.get()));
    if (fluid_synth_sfload(m_Synth.get(), kSoundFont, 0) == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("cannot load {}", kSoundFont));
    }
}

Sound Orchestra::PlayNotes(int instrument, const std::vector<int>& keys, double stepSeconds, double holdSeconds) {
    const int channel = instrument == kDrums ? kDrumChannel : 0;
    fluid_synth_program_change(m_Synth.get(), channel, instrument % kDrums);
    fluid_synth_set_reverb_group_level(m_Synth.get(), -1, 0);

    // A velocity of 0 lets the key go.
    std::multimap<size_t, std::pair<int, int>> keyAndVelocityByFrame;
    for (size_t i = 0; i < keys.size(); ++i) {
        const double start = stepSeconds * static_cast<double>(i);
        keyAndVelocityByFrame.insert({FramesIn(start), {keys[i], kVelocity}});
        keyAndVelocityByFrame.insert({FramesIn(start + holdSeconds), {keys[i], 0}});
    }
    Sound sound;
    for (const auto& [frame, note] : keyAndVelocityByFrame) {
        Record(sound, frame);
        fluid_synth_noteon(m_Synth.get(), channel, note.first, note.second);
    }
    Record(sound, sound.samples.size() + FramesIn(kNoteRingSeconds));

    // What still rings must not reach the next sound.
    fluid_synth_all_sounds_off(m_Synth.get(), -1);
    Sound discarded;
    Record(discarded, FramesIn(0.01));
    return sound;
}

Sound Orchestra::PlayTune(const fs::path& abc, const fs::path& scratchFolder) {
    const std::string midi = ConvertToMidi(abc, scratchFolder);
    for (int channel = 0; channel < 16; ++channel) fluid_synth_cc(m_Synth.get(), channel, kReverbController, 56);
    fluid_synth_program_change(m_Synth.get(), kDrumChannel, 0);
    const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(new_fluid_player(m_Synth.get()),
                                                                                 &delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    // The player knows the tune's length and tempo only once it has begun.
    Sound sound{.channels = 2};
    Record(sound, FramesIn(1));
    const double beats =
        std::round(static_cast<double>(fluid_player_get_total_ticks(player.get())) / kMidiTicksPerBeat);
    const double seconds = beats * fluid_player_get_midi_tempo(player.get()) / 1e6;
    Record(sound, FramesIn(seconds + kTuneRingSeconds));
    sound.FoldIntoLoop(FramesIn(seconds));
    return sound;
}

void Orchestra::Record(Sound& sound, size_t untilFrame) {
    const size_t frames = untilFrame - sound.samples.size() / sound.channels;
    std::vector<float> stereo(2 * frames);
    fluid_synth_write_float(m_Synth.get(), static_cast<int>(frames), stereo.data(), 0, 2, stereo.data(), 1, 2);
    if (sound.channels == 2) {
        sound.samples.insert(sound.samples.end(), stereo.begin(), stereo.end());
    } else {
        for (size_t i = 0; i < frames; ++i) sound.samples.push_back(stereo[2 * i] + stereo[2 * i + 1]);
    }
}

}  // namespace fluffin::bake
