#pragma once

#include <sndfile.h>

#include <array>
#include <filesystem>

namespace fluffin {

/// One sound file on its way through the open device, decoded about a second ahead.
class Voice {
public:
    Voice(const std::filesystem::path& file, bool isLoop, float volumeScale);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Tune(float volume, float pitch);
    void Pause();
    /// Refills the queue and makes sure that it plays. False once all of the file has sounded.
    bool Feed();

private:
    void Enqueue(unsigned buffer);

    SF_INFO m_Format{};
    SNDFILE* m_File;
    bool m_isLoop;
    float m_VolumeScale;
    unsigned m_Source = 0;
    std::array<unsigned, 6> m_Buffers{};
};

}  // namespace fluffin
