#pragma once

#include <vector>

#include "bake/common/Oven.h"

namespace fluffin::bake {

constexpr int kSampleRate = 44100;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

float GainOf(float decibels);

/// Interleaved samples, where 1 is full scale.
struct Sound {
    /// Adds a sound with as many channels, growing to hold it.
    void Mix(const Sound& other, double startSeconds, float gain);
    /// The root mean square of its loudest stretch of that length.
    float Loudness(double windowSeconds) const;
    /// Brings `Loudness` to that many decibels below full scale, or as near as leaves its peaks some headroom.
    void Level(float decibels, double windowSeconds);
    /// Drops the inaudible end, and fades both ends so that they do not click.
    void Trim();
    /// Cuts it to a length and lays what rang on beyond that over its start.
    void FoldIntoLoop(size_t frames);
    /// 16 bits, as WAV or FLAC by the file's ending.
    void Save(const fs::path& file) const;

    int channels = 1;
    std::vector<float> samples;
};

}  // namespace fluffin::bake
