#pragma once

#include <string_view>

#include "platform/audio/Audio.h"

namespace fluffin {

/// Loops one music track and fades it in and out. Times are in seconds; destroying it ends the track at once.
class BgmPlayer {
public:
    enum class eState { eWait, eFadeIn, ePlaying, ePause, eFadeOut };

    /// A track that is missing plays as silence.
    BgmPlayer(std::string_view path, std::string_view key);

    void PlayBgm(float fadeInTime);
    /// Starts with the last fade time, or carries on after a pause.
    void PlayBgm();
    void PauseBgm();
    void StopBgm(float fadeOutTime);
    /// `fullVolume` is where a fade-in ends.
    void Update(float seconds, float fullVolume);

    float Volume() const { return m_Source.Volume(); }
    void SetVolume(float volume) { m_Source.SetVolume(volume); }
    eState State() const { return m_State; }

    bool HadFadeOut = false;

private:
    AudioSource m_Source;
    eState m_State = eState::eWait;
    eState m_PrevState = eState::eWait;
    float m_FadeInTime = 0;
    float m_FadeOutTime = 0;
    float m_Count = 0;       ///< Into the running fade.
    float m_InitVolume = 0;  ///< Where the fade-out began.
};

}  // namespace fluffin
