/*
 * Turns sound files into measurements that can be compared and into a picture that can be looked
 * at. Recording loads a file as interleaved samples; Spectrogram mixes them to mono, runs
 * overlapping windows through Transform and keeps levels relative to its own loudest cell.
 * Distance then compares two spectrograms at several shifts in time, while WriteSoundSheet draws
 * the wave and the spectrogram of many sounds as tiles on a Canvas.
 */
#include "bake/Listening.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_easy_font.h>
#include <stb/stb_image_write.h>

#include "bake/common/Loudness.h"

namespace fluffin {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

float MelOf(float hertz) {
    // The mel scale: 700 Hz gives about 781, and 7700 Hz, eleven times as much, only about 2800.
    return 2595 * std::log10(1 + hertz / 700);
}

/// In place, for a power of two: the real and imaginary parts.
void Transform(std::vector<float>& real, std::vector<float>& imaginary) {
    const size_t n = real.size();
    // Puts the values into bit-reversed order, which the passes below rely on. j counts with its
    // bits mirrored: for n = 8, i = 1, 2, 3 meet j = 4, 2, 6. Swapping only when i < j keeps a
    // pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(real[i], real[j]);
            std::swap(imaginary[i], imaginary[j]);
        }
    }
    // Each pass joins neighbouring transforms of half the length into one: for n = 8 the lengths
    // are 2, 4 and 8.
    for (size_t length = 2; length <= n; length <<= 1) {
        const float angle = -kTurn / static_cast<float>(length);
        for (size_t k = 0; k < length / 2; ++k) {
            const float c = std::cos(angle * static_cast<float>(k));
            const float s = std::sin(angle * static_cast<float>(k));
            for (size_t i = k; i < n; i += length) {
                const size_t j = i + length / 2;
                const float re = real[j] * c - imaginary[j] * s;
                const float im = real[j] * s + imaginary[j] * c;
                // The second half is written first, because it needs real[i] and imaginary[i]
                // before they change.
                real[j] = real[i] - re;
                imaginary[j] = imaginary[i] - im;
                real[i] += re;
                imaginary[i] += im;
            }
        }
    }
}

using Rgb = std::array<unsigned char, 3>;

// Dark blue through red to pale yellow, from the floor to the loudest.
Rgb Heat(float level) {
    // Levels run from kFloor up to 0, so the floor gives 0 and the loudest cell 1.
    const float x = std::clamp(1 - level / Spectrogram::kFloor, 0.f, 1.f);
    const auto channel = [](float value) { return static_cast<unsigned char>(std::clamp(value, 0.f, 1.f) * 255); };
    // Blue climbs to 0.55 at x = 0.4, is gone by 0.675 and returns from 0.8 on, which turns the
    // yellow pale.
    const float blue = x < 0.4f ? 0.15f + x : std::max(0.f, 0.55f - 2 * (x - 0.4f)) + std::max(0.f, 3 * (x - 0.8f));
    return {channel(1.8f * x - 0.2f), channel(2 * x - 1), channel(blue)};
}

// An image of three bytes a pixel, row by row from the top, that starts out dark grey.
class Canvas {
public:
    Canvas(int width, int height) : m_Width(width), m_Height(height), m_Pixels(3 * width * height, 24) {}

    void Put(int x, int y, Rgb colour) {
        // Points outside are dropped, so text and waves may run over the edge without harm to
        // other pixels.
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
        std::copy(colour.begin(), colour.end(), m_Pixels.begin() + 3 * (y * m_Width + x));
    }

    void Write(int x, int y, const std::string& text) {
        // A quad takes 64 bytes, which leaves room for 15 of them per character.
        std::vector<char> quads(text.size() * 1000);
        const int count = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, quads.data(),
                                              static_cast<int>(quads.size()));
        const auto* vertices = reinterpret_cast<const float*>(quads.data());
        for (int quad = 0; quad < count; ++quad) {
            const float* corner = vertices + 16 * quad;  // four vertices of x, y, z and a colour
            // The quads are upright rectangles: floats 0 and 1 are one corner, 8 and 9 the
            // opposite one.
            for (int py = static_cast<int>(corner[1]); py < static_cast<int>(corner[9]); ++py)
                for (int px = static_cast<int>(corner[0]); px < static_cast<int>(corner[8]); ++px)
                    Put(x + px, y + py, {230, 230, 230});
        }
    }

    void Save(const std::filesystem::path& png) const {
        std::filesystem::create_directories(png.parent_path());
        if (!stbi_write_png(png.c_str(), m_Width, m_Height, 3, m_Pixels.data(), 3 * m_Width))
            throw std::runtime_error("cannot write " + png.string());
    }

private:
    int m_Width;
    int m_Height;
    std::vector<unsigned char> m_Pixels;
};

}  // namespace

Recording::Recording(const std::filesystem::path& file) {
    // libsndfile wants the format zeroed before it opens a file for reading.
    SF_INFO format{};
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &format);
    if (!sound) throw std::runtime_error("cannot read " + file.string());
    rate = format.samplerate;
    channels = format.channels;
    samples.resize(format.frames * format.channels);
    // This call counts single samples, not frames, so it takes the whole size of the buffer.
    sf_read_float(sound, samples.data(), std::ssize(samples));
    sf_close(sound);
}

std::vector<float> Recording::Mono() const {
    std::vector<float> mono(Frames());
    // The mean of the channels: in stereo, samples 6 and 7 each add half of themselves to mono[3].
    for (size_t i = 0; i < samples.size(); ++i) mono[i / channels] += samples[i] / static_cast<float>(channels);
    return mono;
}

std::vector<double> Recording::Levels() const {
    // A tenth of a second over all channels: 8820 samples for stereo at 44100 Hz. The rate must be
    // at least 10, or the window would be empty.
    const size_t window = rate / 10 * channels;
    // Rounded up, so that a last, partly filled window gets its own level.
    std::vector<double> energies((samples.size() + window - 1) / window);
    for (size_t i = 0; i < samples.size(); ++i) energies[i / window] += samples[i] * samples[i];
    // The small addend keeps the logarithm finite: silence reads -120 dB.
    for (double& energy : energies) energy = 10 * std::log10(energy / static_cast<double>(window) + 1e-12);
    return energies;
}

double Recording::Loudness(double windowSeconds) const {
    // Whole frames times channels, so the window never cuts a frame in two.
    const auto window = static_cast<size_t>(windowSeconds * rate) * channels;
    return 10 * std::log10(bake::LoudestMeanSquare(samples, window) + 1e-12);
}

Spectrogram::Spectrogram(const Recording& sound)
    : m_SecondsPerFrame(static_cast<float>(kHop) / static_cast<float>(sound.rate)) {
    // Bands evenly spaced to the ear, so that low voices get as many as bright bells.
    std::vector<size_t> bandOfBin(kWindow / 2, kBands);
    const float lowest = MelOf(kLowestHertz);
    const float step = (MelOf(kHighestHertz) - lowest) / kBands;
    // Bin 0 is left out, as it holds only the constant offset of the signal.
    for (size_t bin = 1; bin < kWindow / 2; ++bin) {
        const float hertz = static_cast<float>(bin * sound.rate) / kWindow;
        const float band = (MelOf(hertz) - lowest) / step;
        // Bins beyond the lowest or highest pitch keep the value kBands, by which the sum below
        // skips them.
        if (band >= 0 && band < kBands) bandOfBin[bin] = static_cast<size_t>(band);
    }
    std::vector<float> hann(kWindow);
    // Fades each window out towards both ends, since hard cuts would smear energy over all bands.
    for (size_t i = 0; i < kWindow; ++i) hann[i] = 0.5f - 0.5f * std::cos(kTurn * static_cast<float>(i) / kWindow);

    const std::vector<float> mono = sound.Mono();
    std::vector<float> real(kWindow);
    std::vector<float> imaginary(kWindow);
    // Lower than any cell can be, as the addend below holds them at -120 or above.
    float loudest = -300;
    // Each window is centred on its moment, so that a sound's first frames hear its start as a later copy's do.
    for (size_t middle = 0; middle < mono.size(); middle += kHop) {
        for (size_t i = 0; i < kWindow; ++i) {
            const size_t at = middle + i - kWindow / 2;  // wraps round below the start
            // An index that wrapped round is huge, so this one comparison fills in silence both
            // before the start and after the end.
            real[i] = at < mono.size() ? mono[at] * hann[i] : 0;
        }
        // Transform left its last results here, and the samples have no imaginary part.
        std::fill(imaginary.begin(), imaginary.end(), 0.f);
        Transform(real, imaginary);
        std::array<float, kBands> energies{};
        for (size_t bin = 1; bin < kWindow / 2; ++bin) {
            if (bandOfBin[bin] < kBands)
                energies[bandOfBin[bin]] += real[bin] * real[bin] + imaginary[bin] * imaginary[bin];
        }
        for (const float energy : energies) {
            // Cells are stored frame by frame, each with all its bands from low to high.
            m_Cells.push_back(10 * std::log10(energy + 1e-12f));
            loudest = std::max(loudest, m_Cells.back());
        }
    }
    // The loudest cell becomes 0 and the rest negative, so a mere change of volume hardly alters
    // the picture.
    for (float& cell : m_Cells) cell = std::max(cell - loudest, kFloor);

    // The ear blurs a few hundredths of a second together, and so a start that falls between frames looks the same.
    const std::vector<float> sharp = m_Cells;
    for (size_t frame = 0; frame < Frames(); ++frame) {
        for (size_t band = 0; band < kBands; ++band) {
            const float before = frame > 0 ? sharp[(frame - 1) * kBands + band] : kFloor;
            const float after = frame + 1 < Frames() ? sharp[(frame + 1) * kBands + band] : kFloor;
            // Read from the unblurred copy, or each frame would take in the blur of the one
            // before. A cell of 0 between two of -40 becomes -20.
            m_Cells[frame * kBands + band] = (before + 2 * sharp[frame * kBands + band] + after) / 4;
        }
    }
}

// The root mean square difference in decibels per cell, at the shift where the two match best.
// Only the frame length of `a` is used, so both need the same.
double Distance(const Spectrogram& a, const Spectrogram& b, double maxShiftSeconds) {
    const auto maxShift = static_cast<long>(maxShiftSeconds / a.SecondsPerFrame());
    const auto framesA = static_cast<long>(a.Frames());
    const auto framesB = static_cast<long>(b.Frames());
    double nearest = 1e9;
    for (long shift = -maxShift; shift <= maxShift; ++shift) {
        // Frame `frame` of a meets frame `frame - shift` of b.
        const long first = std::min(0L, shift);
        // The span covers both sounds entirely, so that parts without a counterpart count as
        // differences. With 10 and 8 frames, a shift of 3 spans 0 to 11 and one of -2 spans -2 to
        // 10.
        const long last = std::max(framesA, framesB + shift);
        double sum = 0;
        for (long frame = first; frame < last; ++frame) {
            for (size_t band = 0; band < Spectrogram::kBands; ++band) {
                // Frames before a start are replaced here, since a negative number can't become an
                // index. Those past the end are left to At.
                const float inA = frame >= 0 ? a.At(static_cast<size_t>(frame), band) : Spectrogram::kFloor;
                const float inB =
                    frame - shift >= 0 ? b.At(static_cast<size_t>(frame - shift), band) : Spectrogram::kFloor;
                sum += (inA - inB) * (inA - inB);
            }
        }
        // Divided by the number of cells compared, so that shifts with a longer span aren't at a
        // disadvantage.
        nearest = std::min(nearest, std::sqrt(sum / static_cast<double>((last - first) * Spectrogram::kBands)));
    }
    return nearest;
}

void WriteSoundSheet(const std::filesystem::path& png, const std::vector<SheetEntry>& entries, float secondsAcross) {
    constexpr int kColumns = 6;
    constexpr int kTileWidth = 256;
    constexpr int kLabel = 12;
    constexpr int kWave = 40;
    constexpr int kBandHeight = 2;
    constexpr int kTileHeight = kLabel + kWave + kBandHeight * static_cast<int>(Spectrogram::kBands) + 8;
    // Rounded up: 13 entries take 3 rows.
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    Canvas canvas(kColumns * (kTileWidth + 8), rows * kTileHeight);

    for (size_t i = 0; i < entries.size(); ++i) {
        const SheetEntry& entry = entries[i];
        const int left = static_cast<int>(i % kColumns) * (kTileWidth + 8);
        const int top = static_cast<int>(i / kColumns) * kTileHeight;
        canvas.Write(left, top + 2, entry.label.substr(0, 42));

        const std::vector<float> mono = entry.sound->Mono();
        // All tiles share one time scale, whatever the rate: 2 seconds at 48000 Hz make 375
        // samples a column. What lasts longer than secondsAcross is cut off.
        const float framesPerColumn = secondsAcross * static_cast<float>(entry.sound->rate) / kTileWidth;
        const int waveMiddle = top + kLabel + kWave / 2;
        for (int x = 0; x < kTileWidth; ++x) {
            // Drawn first, so that the wave covers it and the line stays visible after the sound
            // has ended.
            canvas.Put(left + x, waveMiddle, {70, 70, 90});
            const auto from = static_cast<size_t>(static_cast<float>(x) * framesPerColumn);
            const auto to = std::min(mono.size(), static_cast<size_t>(static_cast<float>(x + 1) * framesPerColumn));
            // Past the end there is no lowest or highest sample to take, and the column gets no
            // spectrogram either.
            if (from >= to) continue;
            const auto [low, high] = std::minmax_element(mono.begin() + from, mono.begin() + to);
            // Full scale reaches the tile's edge; anything beyond shows red.
            for (int y = static_cast<int>(-*high * kWave / 2); y <= static_cast<int>(-*low * kWave / 2); ++y) {
                // Rows count downwards, hence the minus signs: a peak of 0.5 is drawn 10 rows
                // above the middle, and one of 1 reaches row 20 and turns red.
                const bool isOver = std::abs(y) >= kWave / 2;
                // Held within the tile, so that an overdriven wave doesn't paint over the label or
                // the spectrogram.
                canvas.Put(left + x, waveMiddle + std::clamp(y, -kWave / 2, kWave / 2),
                           isOver ? Rgb{255, 40, 40} : Rgb{150, 220, 160});
            }

            const float seconds = secondsAcross * (static_cast<float>(x) + 0.5f) / kTileWidth;
            const auto frame = static_cast<size_t>(seconds / entry.spectrogram->SecondsPerFrame());
            for (size_t band = 0; band < Spectrogram::kBands; ++band) {
                for (int dy = 0; dy < kBandHeight; ++dy) {
                    // Turned upside down, so that the lowest band lies at the bottom.
                    const int y = top + kLabel + kWave + kBandHeight * static_cast<int>(Spectrogram::kBands - 1 - band);
                    canvas.Put(left + x, y + dy, Heat(entry.spectrogram->At(frame, band)));
                }
            }
        }
    }
    canvas.Save(png);
}

}  // namespace fluffin
