/*
 * Does the arithmetic on sample buffers that turns raw material into finished sound files. Times
 * become whole frames and are then multiplied by `channels`, so a shift or a cut never swaps left
 * and right. `Level` takes its gain from what `Loudness` measures, while `Trim` sets its threshold
 * from the sound's own peak and so works at whatever level the sound has. `Save` leaves the
 * samples as they are.
 */
#include "bake/sounds/Sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "bake/common/Loudness.h"

namespace fluffin::bake {
namespace {

constexpr float kHighestPeak = -3;  // decibels
constexpr float kInaudible = -50;   // decibels below the peak
constexpr double kFadeInSeconds = 0.002;
constexpr double kFadeOutSeconds = 0.03;

float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

float GainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}

void Sound::Mix(const Sound& other, double startSeconds, float gain) {
    const size_t start = FramesIn(startSeconds) * channels;
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
}

float Sound::Loudness(double windowSeconds) const {
    return static_cast<float>(std::sqrt(LoudestMeanSquare(samples, FramesIn(windowSeconds) * channels)));
}

void Sound::Level(float decibels, double windowSeconds) {
    const float peak = PeakOf(samples);
    // Silence has to stop here, because both gains below divide by a measure of the sound.
    if (peak == 0) throw std::runtime_error("the sound is silent");
    // The smaller gain wins, so a spiky sound stays quieter than asked. With a peak of 0.5 and a
    // loudness of 0.1, -18 decibels asks for 0.126 / 0.1 = 1.26 and the peak allows 0.708 / 0.5 =
    // 1.42, so 1.26 is used.
    const float gain = std::min(GainOf(decibels) / Loudness(windowSeconds), GainOf(kHighestPeak) / peak);
    for (float& sample : samples) sample *= gain;
}

void Sound::Trim() {
    const float floor = PeakOf(samples) * GainOf(kInaudible);
    size_t frames = samples.size() / channels;
    while (frames > 0 && std::abs(samples[(frames - 1) * channels]) <= floor) --frames;
    samples.resize(frames * channels);

    // 1323 frames, or a quarter of what is left if that is shorter.
    const float fadeOutFrames = static_cast<float>(std::min(FramesIn(kFadeOutSeconds), frames / 4));
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t frame = i / channels;
        const float in = static_cast<float>(frame) / static_cast<float>(FramesIn(kFadeInSeconds));
        samples[i] *= std::min({1.f, in, static_cast<float>(frames - 1 - frame) / fadeOutFrames});
    }
}

void Sound::FoldIntoLoop(size_t frames) {
    const size_t length = frames * channels;
    // The modulo lets a tail longer than the loop wrap round several times. Writes land below
    // `length`, so the tail is still unchanged when it is read.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Sound::Save(const fs::path& file) const {
    fs::create_directories(file.parent_path());
    const int container = file.extension() == ".flac" ? SF_FORMAT_FLAC : SF_FORMAT_WAV;
    SF_INFO format{.samplerate = kSampleRate, .channels = channels, .format = container | SF_FORMAT_PCM_16};
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &format);
    // libsndfile counts single samples in this call, not frames.
    const bool isWritten = out && sf_write_float(out, samples.data(), std::ssize(samples)) == std::ssize(samples);
    if (out) sf_close(out);
    if (!isWritten) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace fluffin::bake
