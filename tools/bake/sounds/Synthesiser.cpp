/*
 * Computes sounds sample by sample from a `Gesture`, whose pitch and volume are contours over the
 * sound's length. `Tone`, `Noise` and `Cry` each set up oscillators, noise and filters and hand
 * `Perform` a lambda that advances them by one sample. `Perform` calls it once per frame in order,
 * which that running state relies on, and then applies the volume. Randomness comes from the seed
 * alone, so the same arguments give the same sound again.
 */
#include "bake/sounds/Synthesiser.h"

#include <map>
#include <numbers>
#include <random>

namespace fluffin::bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kEdgeSeconds = 0.003f;
constexpr float kHighestPartial = 7000;
constexpr float kQuaverHertz = 11;

// A grown person's first three resonances in hertz, with their strengths and half-widths.
using Formants = std::array<float, 3>;
const std::map<char, Formants> kVowels = {
    {'a', {800, 1250, 2700}}, {'e', {520, 1900, 2650}}, {'i', {330, 2250, 3000}},
    {'o', {500, 880, 2550}},  {'u', {350, 760, 2400}},  {'m', {280, 500, 1100}},
};
constexpr Formants kFormantStrengths = {1, 0.75f, 0.3f};
constexpr Formants kFormantWidths = {130, 160, 240};

class WhiteNoise {
public:
    explicit WhiteNoise(unsigned seed) : m_Generator(seed + 1) {}
    float Next() { return 2 * static_cast<float>(m_Generator()) / static_cast<float>(std::mt19937::max()) - 1; }

private:
    std::mt19937 m_Generator;
};

/// A state-variable filter, which stays stable while its centre sweeps.
class BandPass {
public:
    float Filter(float input, float hertz, float focus) {
        // The tangent shoots up towards half the sample rate, so the centre is held at 0.45 of the
        // rate, which is 19845 Hz.
        const float g = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
        const float band = (m_Band + g * (input - m_Low)) / (1 + g * (g + 1 / focus));
        m_Low += 2 * g * band;
        m_Band = 2 * band - m_Band;
        // Dividing by `focus` keeps the gain at the centre at 1, so a narrower band does not get
        // louder there.
        return band / focus;
    }

private:
    float m_Band = 0;
    float m_Low = 0;
};

class Oscillator {
public:
    /// The phase in radians, one sample on.
    float Advance(float hertz) {
        m_Turns = std::fmod(m_Turns + hertz / kSampleRate, 2.0);  // two turns keep the octave below whole
        return static_cast<float>(m_Turns) * 2 * kPi;
    }

private:
    double m_Turns = 0;
};

// Calls `sample(progress)` for each frame and shapes the result by the gesture's volume.
template <class Sampler>
Sound Perform(const Gesture& gesture, Sampler sample) {
    Sound sound;
    sound.samples.resize(FramesIn(gesture.seconds));
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(sound.samples.size());
        // Seconds to the nearer end, over 3 ms: the first sample is 0, and full volume is reached
        // about 132 frames in. This keeps a sound from clicking even if its volume contour starts
        // or ends high.
        const float edge = std::min(progress, 1 - progress) * gesture.seconds / kEdgeSeconds;
        sound.samples[i] = sample(progress) * gesture.volume.At(progress) * std::min(edge, 1.f);
    }
    return sound;
}

std::array<Contour, 3> FormantContours(const Throat& throat) {
    std::array<Contour, 3> contours;
    // Each letter adds one point to each of the three contours. "ao" makes the first glide from
    // 800 to 500 Hz and the second from 1250 to 880, before `smallness` scales them.
    for (const char vowel : throat.vowels) {
        if (!kVowels.contains(vowel)) throw std::runtime_error(std::string("no such vowel: ") + vowel);
        for (size_t i = 0; i < contours.size(); ++i)
            contours[i].points.push_back(kVowels.at(vowel)[i] * throat.smallness);
    }
    return contours;
}

float Resonance(const Formants& formants, float hertz, float smallness) {
    float gain = 0;
    for (size_t i = 0; i < formants.size(); ++i) {
        // At a distance of 1 a resonance has fallen to half its strength: for an "a" with a
        // smallness of 1, the one at 800 Hz gives 1 there and 0.5 at 930 Hz. The widths scale
        // along with the centres, which keeps the shape of the curve.
        const float distance = (hertz - formants[i]) / (kFormantWidths[i] * smallness);
        gain += kFormantStrengths[i] / (1 + distance * distance);
    }
    return gain;
}

}  // namespace

float Contour::At(float progress) const {
    const float position = progress * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(position);
    const float fraction = position - static_cast<float>(index);
    // At a progress of 1 the index is already the last point, so the next one is clamped to it.
    // With three points, 0.625 gives position 1.25, and the easing turns the fraction 0.25 into
    // about 0.16 of the way from the second point to the third.
    const float next = points.at(std::min(index + 1, points.size() - 1));
    return std::lerp(points.at(index), next, fraction * fraction * (3 - 2 * fraction));
}

Sound Tone(const Gesture& gesture) {
    Oscillator oscillator;
    return Perform(gesture, [&](float progress) {
        const float phase = oscillator.Advance(gesture.pitch.At(progress));
        return std::sin(phase) + 0.12f * std::sin(2 * phase);
    });
}

Sound Noise(const Gesture& gesture, float focus, unsigned seed) {
    WhiteNoise noise(seed);
    std::array<BandPass, 2> filters;
    return Perform(gesture, [&](float progress) {
        float sample = noise.Next();
        // Two filters in a row fall off more steeply on both sides of the pitch than one would.
        for (BandPass& filter : filters) sample = filter.Filter(sample, gesture.pitch.At(progress), focus);
        return sample;
    });
}

Sound Cry(const Gesture& gesture, const Throat& throat, unsigned seed) {
    const std::array<Contour, 3> contours = FormantContours(throat);
    WhiteNoise noise(seed);
    Oscillator larynx;
    Oscillator quaver;
    std::array<BandPass, 2> breathFilters;
    float drift = 0;  // no animal holds a note as a machine does

    return Perform(gesture, [&](float progress) {
        const Formants formants = {contours[0].At(progress), contours[1].At(progress), contours[2].At(progress)};
        // Moves 0.4% of the way towards a new random value per sample, which smooths the noise
        // into a slow waver. The breath below draws from the same generator, so changing the order
        // or number of draws changes the cry that a seed gives.
        drift += 0.004f * (noise.Next() - drift);
        const float wobble = throat.quaver * std::sin(quaver.Advance(kQuaverHertz)) + drift * (0.25f + throat.growl);
        const float pitch = gesture.pitch.At(progress) * (1 + wobble);
        const float phase = larynx.Advance(pitch);

        float voiced = 0;
        // Adds up the harmonics below 7000 Hz, 15 of them for a pitch of 440. The loop ends only
        // if the pitch is above 0, so contour and wobble must keep it there.
        for (float partial = 1; partial * pitch < kHighestPartial; ++partial) {
            const float hertz = partial * pitch;
            const float strength = Resonance(formants, hertz, throat.smallness) + (partial == 1 ? 0.25f : 0);
            // The weight sinks to 0 at the limit, so harmonics do not pop in or out as the pitch
            // glides across it.
            voiced += strength * (1 - hertz / kHighestPartial) * std::sin(partial * phase);
        }
        // A growl makes every other pulse weaker.
        voiced *= 1 + throat.growl * std::sin(phase / 2);
        const float air = noise.Next();
        const float breath =
            breathFilters[0].Filter(air, formants[0], 3) + breathFilters[1].Filter(air, formants[1], 4);
        return voiced + 6 * throat.breath * breath;
    });
}

}  // namespace fluffin::bake
