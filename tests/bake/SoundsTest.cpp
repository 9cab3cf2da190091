#include <gtest/gtest.h>
#include <sndfile.h>

#include "frame/audio/SoundRegistry.h"
#include "platform/audio/Audio.h"

namespace fluffin {
namespace {

struct Recording {
    explicit Recording(const std::filesystem::path& file) {
        SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &format);
        samples.resize(format.frames * format.channels);
        sf_read_float(sound, samples.data(), std::ssize(samples));
        sf_close(sound);
    }

    /// The level of each tenth of a second, in decibels.
    std::vector<double> Levels() const {
        const size_t window = format.samplerate / 10 * format.channels;
        std::vector<double> energies((samples.size() + window - 1) / window);
        for (size_t i = 0; i < samples.size(); ++i) energies[i / window] += samples[i] * samples[i];
        for (double& energy : energies) energy = 10 * std::log10(energy / static_cast<double>(window) + 1e-12);
        return energies;
    }

    SF_INFO format{};
    std::vector<float> samples;
};

TEST(Sounds, EveryRegisteredSoundIsThereLevelAndClean) {
    for (const auto& [key, path] : kSoundRegistry) {
        SCOPED_TRACE(path);
        const auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip);
        const Recording sound(clip->File());
        const std::vector<double> levels = sound.Levels();
        const auto [low, high] = std::ranges::minmax(sound.samples);
        EXPECT_LT(std::max(-low, high), 0.9f);
        EXPECT_NEAR(std::ranges::max(levels), -21, 6);

        if (std::string_view(path).starts_with("Audio/BGM/")) {
            EXPECT_GE(clip->Length(), 30);
            EXPECT_GT(std::ranges::min(levels), -55) << "a gap";
            EXPECT_NEAR(sound.samples.back(), sound.samples.at(sound.format.channels - 1), 0.02)
                << "a click at the seam";
        } else {
            EXPECT_LT(clip->Length(), 3);
            EXPECT_NEAR(sound.samples.front(), 0, 0.002);
            EXPECT_NEAR(sound.samples.back(), 0, 0.002);
        }
    }
}

}  // namespace
}  // namespace fluffin
