/*
 * Drives one looping track through waiting, fading in, playing, paused and fading out. The play,
 * pause and stop calls change the state, and Update moves a running fade on, so without regular
 * Update calls a fade stays where it is.
 */
#include "frame/audio/BgmPlayer.h"

namespace fluffin {

BgmPlayer::BgmPlayer(std::string_view path, std::string_view key) {
    m_Source.SetClip(AudioClip::Load(path, key));
    m_Source.SetLoop(true);
}

void BgmPlayer::PlayBgm(float fadeInTime) {
    m_FadeInTime = fadeInTime;
    PlayBgm();
}

void BgmPlayer::PlayBgm() {
    if (m_State == eState::ePause) {
        // Returns to whichever state was paused, so an interrupted fade goes on from its old
        // m_Count.
        m_State = m_PrevState;
    } else if (m_State != eState::eWait) {
        return;
    } else if (m_FadeInTime > 0) {
        m_State = eState::eFadeIn;
        m_Count = 0;
        SetVolume(0);
    } else {
        m_State = eState::ePlaying;
        HadFadeOut = false;
    }
    m_Source.Play();
}

void BgmPlayer::PauseBgm() {
    if (m_State == eState::eWait || m_State == eState::ePause) return;
    m_PrevState = m_State;
    m_State = eState::ePause;
    m_Source.Pause();
}

void BgmPlayer::StopBgm(float fadeOutTime) {
    m_FadeOutTime = fadeOutTime;
    // Update does nothing while paused, so a fade-out could not run; the track stops at once.
    if (m_State == eState::ePause) {
        m_State = eState::eWait;
        m_Source.Stop();
    } else if (m_State == eState::eFadeIn || m_State == eState::ePlaying) {
        m_State = eState::eFadeOut;
        m_Count = 0;
        m_InitVolume = Volume();
    }
}

void BgmPlayer::Update(float seconds, float fullVolume) {
    if (m_State == eState::eFadeIn) {
        m_Count += seconds;
        const bool isDone = m_Count >= m_FadeInTime;
        SetVolume(isDone ? fullVolume : fullVolume * m_Count / m_FadeInTime);
        if (isDone) m_State = eState::ePlaying;
    } else if (m_State == eState::eFadeOut) {
        m_Count += seconds;
        // A fade time of 0 is done at once, which keeps the division below from being reached.
        const bool isDone = m_Count >= m_FadeOutTime;
        SetVolume(isDone ? 0 : m_InitVolume * (1 - m_Count / m_FadeOutTime));
        if (isDone) {
            HadFadeOut = true;
            m_Source.Pause();
            m_State = eState::eWait;
        }
    }
}

}  // namespace fluffin
