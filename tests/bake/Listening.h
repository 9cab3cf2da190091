#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fluffin {

/// A baked sound file, read whole.
struct Recording {
    Recording() = default;
    explicit Recording(const std::filesystem::path& file);

    size_t Frames() const { return samples.size() / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(rate); }
    /// The channels averaged.
    std::vector<float> Mono() const;
    /// The level of each tenth of a second, in decibels.
    std::vector<double> Levels() const;
    /// The root mean square of its loudest stretch of that length, in decibels below full scale.
    double Loudness(double windowSeconds) const;

    int rate = 0;
    int channels = 1;
    /// Interleaved, 1 being full scale.
    std::vector<float> samples;
};

/// How loud each band of pitches is in each moment, in decibels below the sound's loudest, down to `kFloor`.
class Spectrogram {
public:
    static constexpr size_t kBands = 40;
    static constexpr float kLowestHertz = 70;
    static constexpr float kHighestHertz = 14000;
    static constexpr float kFloor = -60;
    static constexpr size_t kWindow = 2048;
    static constexpr size_t kHop = 512;

    explicit Spectrogram(const Recording& sound);

    size_t Frames() const { return m_Cells.size() / kBands; }
    float At(size_t frame, size_t band) const { return frame < Frames() ? m_Cells[frame * kBands + band] : kFloor; }
    float SecondsPerFrame() const { return m_SecondsPerFrame; }

private:
    std::vector<float> m_Cells;
    float m_SecondsPerFrame = 0;
};

/// How different two sounds are to the ear: the root mean square difference of their spectrograms in decibels, over
/// the time that either sounds, at the offset of up to `maxShiftSeconds` that brings them closest. 0 for copies.
double Distance(const Spectrogram& a, const Spectrogram& b, double maxShiftSeconds);

/// One tile of a contact sheet.
struct SheetEntry {
    std::string label;
    const Recording* sound;
    const Spectrogram* spectrogram;
};

/// Writes a PNG with the waveform and the spectrogram of each sound, `secondsAcross` to a tile's width, so that
/// sameness and clicks show at a glance.
void WriteSoundSheet(const std::filesystem::path& png, const std::vector<SheetEntry>& entries, float secondsAcross);

}  // namespace fluffin
