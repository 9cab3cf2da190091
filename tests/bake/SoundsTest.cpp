/*
 * Measures the baked sounds, so that a fault in one shows up without anybody listening. The
 * fixture loads the registered files once, with their spectrograms, into a map that its tests
 * share and only read. They check peak, level, length and ends, compare the files in pairs for
 * likeness, and compare the loudness of whatever is not music. The pairwise test can also write a
 * list and picture sheets. A plain test with computed tones checks the distance measure that the
 * pairwise test relies on.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "bake/Listening.h"
#include "frame/audio/SoundRegistry.h"
#include "platform/audio/Audio.h"

namespace fluffin {
namespace {

// How far apart two sounds are at least, in the decibels of `Distance`. A copy is 0 apart, and neighbouring notes of
// one marimba are 5 or more. A voice that is only another pitched up or down is still the same call to a player, so
// voices keep further apart.
constexpr double kApart = 4;
constexpr double kVoicesApart = 8;

bool IsMusic(std::string_view path) {
    return path.starts_with("Audio/BGM/");
}

/// Each baked file once, by its resource path, with its spectrogram.
class Sounds : public testing::Test {
protected:
    struct Baked {
        Recording sound;
        Spectrogram spectrogram;
    };

    // Runs once for the whole suite, so a test that changed the map would change it for the tests
    // after it. Several keys may share a path, and the first of them loads it.
    static void SetUpTestSuite() {
        s_Files = new std::map<std::string, Baked>;
        for (const auto& [key, path] : kSoundRegistry) {
            if (s_Files->contains(path)) continue;
            const auto clip = AudioClip::Load(path);
            if (!clip) continue;  // told of by EveryRegisteredSoundIsThereLevelAndClean
            Recording sound(clip->File());
            // Must be made before the next line moves `sound` away.
            Spectrogram spectrogram(sound);
            s_Files->emplace(path, Baked{std::move(sound), std::move(spectrogram)});
        }
    }
    static void TearDownTestSuite() { delete s_Files; }

    static std::map<std::string, Baked>* s_Files;
};

std::map<std::string, Sounds::Baked>* Sounds::s_Files = nullptr;

TEST_F(Sounds, EveryRegisteredSoundIsThereLevelAndClean) {
    for (const auto& [key, path] : kSoundRegistry) {
        SCOPED_TRACE(path);
        const auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip);
        // The assertion above has to come first: a file that did not load has no entry, and `at`
        // would throw.
        const Recording& sound = s_Files->at(path).sound;
        const std::vector<double> levels = sound.Levels();
        const auto [low, high] = std::ranges::minmax(sound.samples);
        // The peak is the larger swing to either side: samples from -0.5 to 0.3 have a peak of
        // 0.5.
        EXPECT_LT(std::max(-low, high), 0.9f);
        EXPECT_NEAR(std::ranges::max(levels), -21, 6);

        if (IsMusic(path)) {
            EXPECT_GE(clip->Length(), 30);
            EXPECT_GT(std::ranges::min(levels), -55) << "a gap";
            for (size_t channel = 0; channel < static_cast<size_t>(sound.channels); ++channel) {
                // Channels are interleaved. Of 100 stereo samples, 98 and 99 are the last of their
                // channels and are held against 0 and 1, the first.
                const float last = sound.samples[sound.samples.size() - sound.channels + channel];
                EXPECT_NEAR(last, sound.samples[channel], 0.02) << "a click at the seam";
            }
        } else {
            EXPECT_LT(clip->Length(), 3);
            EXPECT_NEAR(sound.samples.front(), 0, 0.002);
            EXPECT_NEAR(sound.samples.back(), 0, 0.002);
        }
    }
}

/// A plucked tone, `delay` seconds late, faded in as the baker does.
Recording Pluck(float hertz, float delay = 0) {
    Recording sound;
    sound.rate = 44100;
    sound.samples.resize(static_cast<size_t>((delay + 0.4f) * 44100));
    // Samples before the delay keep the zero that `resize` gave them: a delay of 0.05 s leaves
    // 2205 of them silent.
    for (size_t i = static_cast<size_t>(delay * 44100); i < sound.samples.size(); ++i) {
        const float t = static_cast<float>(i) / 44100 - delay;
        // The tone rises over 2 ms, about 88 samples, and has decayed to about 4% of its strength
        // after 0.4 s, where the recording ends.
        sound.samples[i] = 0.3f * std::min(1.f, t / 0.002f) * std::exp(-8 * t) * std::sin(6.2832f * hertz * t);
    }
    return sound;
}

TEST(SoundDistance, HearsACopyAsTheSameAndAnotherNoteAsAnother) {
    const Spectrogram note(Pluck(523));
    const struct {
        Recording other;
        double least;
        double most;
    } kCases[] = {
        {Pluck(523), 0, 0},
        {Pluck(523, 0.05f), 0, kApart / 2},  // a copy that starts late is still a copy
        {Pluck(554), kApart, 100},           // a semitone higher
        {Pluck(784), kVoicesApart, 100},
    };
    for (const auto& [other, least, most] : kCases) {
        const double distance = Distance(note, Spectrogram(other), 0.1);
        EXPECT_GE(distance, least);
        EXPECT_LE(distance, most);
    }
}

TEST_F(Sounds, EveryFileIsASoundOfItsOwn) {
    // Music lies outside Audio/SFX/ and so counts as a voice here. Two pieces of music must be 8
    // apart, as two calls must, while a call and a plain effect need only 4.
    const auto isVoice = [](std::string_view path) {
        return !path.starts_with("Audio/SFX/") || path.starts_with("Audio/SFX/Se_Call") ||
               path.starts_with("Audio/SFX/Se_Dog");
    };
    std::map<std::string, std::pair<double, std::string>> nearest;
    for (auto a = s_Files->begin(); a != s_Files->end(); ++a) {
        for (auto b = std::next(a); b != s_Files->end(); ++b) {
            if (IsMusic(a->first) != IsMusic(b->first)) continue;  // they differ in length tenfold
            const double distance = Distance(a->second.spectrogram, b->second.spectrogram, 0.1);
            const bool areVoices = isVoice(a->first) && isVoice(b->first);
            EXPECT_GE(distance, areVoices ? kVoicesApart : kApart) << a->first << " sounds like " << b->first;
            for (const auto& [one, other] : {std::pair(a, b), std::pair(b, a)}) {
                // The distance is worked out once per pair and noted for both files. `try_emplace`
                // leaves an earlier note alone, and the next line replaces it only if this
                // neighbour is nearer.
                const auto place = nearest.try_emplace(one->first, distance, other->first).first;
                if (distance < place->second.first) place->second = {distance, other->first};
            }
        }
    }

    // The checks are done by now; the rest only writes the report, into the folder that the
    // variable names.
    const char* sheets = std::getenv("FLUFFIN_SHEETS");
    if (!sheets) return;
    std::filesystem::create_directories(sheets);
    std::ofstream list(std::filesystem::path(sheets) / "sounds.txt");
    std::vector<SheetEntry> music;
    std::vector<SheetEntry> voices;
    std::vector<SheetEntry> effects;
    for (const auto& [path, file] : *s_Files) {
        // Throws for a file that was compared with none, so there must be at least two pieces of
        // music and two other sounds.
        const auto& [distance, other] = nearest.at(path);
        list << fmt::format("{:<50} {:5.2f} s, loudest {:5.1f} dB, in all {:5.1f} dB, {:5.1f} dB from {}\n", path,
                            file.sound.Seconds(), file.sound.Loudness(0.1), file.sound.Loudness(file.sound.Seconds()),
                            distance, other);
        // Music has to be asked for first, since `isVoice` is true for it as well.
        std::vector<SheetEntry>& sheet = IsMusic(path) ? music : isVoice(path) ? voices : effects;
        // Cuts off "Audio/", so that "Audio/BGM/Title" is shown as "BGM/Title". The entry points
        // into the shared map, which outlives the sheets.
        sheet.push_back({path.substr(6), &file.sound, &file.spectrogram});
    }
    WriteSoundSheet(std::filesystem::path(sheets) / "sounds-music.png", music, 75);
    WriteSoundSheet(std::filesystem::path(sheets) / "sounds-voices.png", voices, 3);
    WriteSoundSheet(std::filesystem::path(sheets) / "sounds-effects.png", effects, 3);
}

TEST_F(Sounds, EffectsAreAsLoudAsEachOther) {
    std::vector<std::pair<double, std::string>> loudness;
    for (const auto& [path, file] : *s_Files) {
        if (!IsMusic(path)) loudness.emplace_back(file.sound.Loudness(0.1), path);
    }
    std::ranges::sort(loudness);
    // Voices are in the list too. After sorting, the two ends hold the quietest and the loudest,
    // and 6.05 dB between them is about a factor of two in amplitude.
    EXPECT_LE(loudness.back().first - loudness.front().first, 6.05)
        << loudness.front().second << " and " << loudness.back().second;
}

}  // namespace
}  // namespace fluffin
