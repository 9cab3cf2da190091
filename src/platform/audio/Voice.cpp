/*
 * Streams a sound file through one OpenAL source and six buffers used in turn. The constructor
 * fills them; each Feed takes back those that have sounded, refills them and starts the source if
 * it is not playing, so nothing sounds before the first Feed. The end shows as an empty queue.
 */
#include "platform/audio/Voice.h"

#include <AL/al.h>

#include <vector>

namespace fluffin {
namespace {

// Six buffers hold 49152 frames, about 1.1 seconds at 44100 frames a second.
constexpr sf_count_t kFramesPerBuffer = 8192;

int SourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(const std::filesystem::path& file, bool isLoop, float volumeScale)
    : m_File(sf_open(file.c_str(), SFM_READ, &m_Format)), m_isLoop(isLoop), m_VolumeScale(volumeScale) {
    alGenSources(1, &m_Source);
    alGenBuffers(m_Buffers.size(), m_Buffers.data());
    for (const ALuint buffer : m_Buffers) Enqueue(buffer);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete buffers that are still queued on
    // one.
    alDeleteSources(1, &m_Source);
    alDeleteBuffers(m_Buffers.size(), m_Buffers.data());
    if (m_File) sf_close(m_File);
}

void Voice::Tune(float volume, float pitch) {
    alSourcef(m_Source, AL_GAIN, volume * m_VolumeScale);
    alSourcef(m_Source, AL_PITCH, pitch);
}

void Voice::Pause() {
    alSourcePause(m_Source);
}

bool Voice::Feed() {
    // Asked first: a source that runs dry in the middle of this call must not replay what is still queued.
    const bool isSounding = SourceValue(m_Source, AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = SourceValue(m_Source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_Source, 1, &buffer);
        Enqueue(buffer);
    }
    if (SourceValue(m_Source, AL_BUFFERS_QUEUED) == 0) return false;
    if (!isSounding) alSourcePlay(m_Source);
    return true;
}

void Voice::Enqueue(unsigned buffer) {
    // A file that did not open or has more than two channels queues nothing, so Feed returns false
    // at once.
    if (!m_File || m_Format.channels > 2) return;
    std::vector<short> samples(kFramesPerBuffer * m_Format.channels);
    sf_count_t frames = sf_readf_short(m_File, samples.data(), kFramesPerBuffer);
    // A loop fills up a short read from the file's beginning: after 3000 frames, 5192 more follow
    // in the same buffer, without a gap.
    if (frames < kFramesPerBuffer && m_isLoop && sf_seek(m_File, 0, SEEK_SET) == 0) {
        frames += sf_readf_short(m_File, samples.data() + frames * m_Format.channels, kFramesPerBuffer - frames);
    }
    if (frames == 0) return;
    alBufferData(buffer, m_Format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(frames * m_Format.channels * sizeof(short)), m_Format.samplerate);
    alSourceQueueBuffers(m_Source, 1, &buffer);
}

}  // namespace fluffin
