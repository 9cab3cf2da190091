#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fluffin {

/// A packaged sound. Loading reads only its length; it is streamed while it plays.
class AudioClip {
public:
    /// None when there is no sound at the resource path. `name` is what `Audio::TakePlayed` calls it (default: the
    /// path).
    static std::optional<AudioClip> Load(std::string_view path, std::string_view name = {});

    /// In seconds.
    float Length() const { return m_Length; }
    const std::string& Name() const { return m_Name; }
    const std::filesystem::path& File() const { return m_File; }

private:
    std::filesystem::path m_File;
    std::string m_Name;
    float m_Length = 0;
};

class Voice;

/// Plays one clip of its own and any number of one-shots. Destroying it silences them.
/// All that it answers follows game time, so it behaves the same with no sound device.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Stops the clip that it had. With no clip, `Play` does nothing.
    void SetClip(std::optional<AudioClip> clip);
    /// Takes effect when the clip next starts.
    void SetLoop(bool isLoop) { m_isLoop = isLoop; }
    /// Resumes a paused clip; otherwise starts it from its beginning.
    void Play();
    void Pause();
    /// Stops the clip and the one-shots.
    void Stop();
    bool isPlaying() const { return m_State == State::ePlaying; }

    /// Mixes a clip in, once, at `volumeScale` times the source's volume.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

    float Volume() const { return m_Volume; }
    /// Clamped to 0..1. It also applies to what already sounds.
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);

    /// The host calls this once a frame.
    void Advance(float seconds);
    /// The host calls this before the device closes.
    void ReleaseVoices();

private:
    enum class State { eStopped, ePlaying, ePaused };

    std::unique_ptr<Voice> StartVoice(const AudioClip& clip, bool isLoop, float volumeScale) const;
    void TuneVoices();

    std::optional<AudioClip> m_Clip;
    std::unique_ptr<Voice> m_Voice;
    std::vector<std::unique_ptr<Voice>> m_OneShots;
    State m_State = State::eStopped;
    float m_SecondsLeft = 0;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_isLoop = false;
};

/// The sound device, as the frame loop sees it.
namespace Audio {

/// Without `useDevice`, or when the machine has none, the game plays on in silence. The sound libraries' own
/// complaints about a missing device are kept off stderr.
void Open(bool useDevice);
/// A device was asked for and there is none.
bool isMissingDevice();
void Close();
void Advance(float seconds);
void SetPaused(bool isPaused);
/// The names of the clips started since the last call.
std::vector<std::string> TakePlayed();

}  // namespace Audio
}  // namespace fluffin
