#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Singleton.h"
#include "frame/audio/BgmPlayer.h"

namespace fluffin {

/// Plays effects and music by the keys of frame/audio/SoundRegistry.h.
/// Screens play effects with `PlaySe` and change the music with `MainManager::i_BGMChange`.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr float DEFAULT_FADE_TIME = 3;

    AudioManager();

    /// Silences everything and forgets all keys.
    void Initialize();
    /// Throws if the key is taken. The clip is loaded when it is first played.
    void RegistAudio(std::string_view path, std::string_view key);
    void Update(float seconds);

    /// False when effects are muted, the key is unknown or five copies of it already sound.
    bool playSe2(std::string_view key, float volume = 1);
    /// The same, but each overlapping copy is quieter than the one before.
    bool playSe(std::string_view key);
    /// Stops every effect, provided that the key is known.
    bool stopSe(std::string_view key);
    /// Plays the effect after so many ticks.
    void SetInfo(std::string_view key, float delayTicks, float volume);
    /// Plays it so many ticks after the last queued copy, unless five are queued.
    void SetInfoDlay(std::string_view key, float delayTicks, float volume);

    /// Loops the effect at a resource path; `SeSingleLoop` pauses, stops and tunes it.
    void PlaySeSingle(std::string_view path);
    AudioSource& SeSingleLoop() { return m_SeSingleLoop; }

    /// Cross-fades to the track, even if it is the one that plays.
    void PlayBgm(std::string_view key, float fadeSeconds = DEFAULT_FADE_TIME);
    /// Carries on after `PauseBgm`.
    void PlayBgm();
    void PauseBgm();
    void StopBgm(float fadeSeconds);
    void FinalizeFadeOutBgm() { m_FadeOutBgm.reset(); }
    const std::string& GetCurrentBGMName() const { return m_CurrentBgmName; }
    const BgmPlayer* CurrentBgm() const { return m_CurrentBgm.get(); }

    bool isMuteBGM() const { return m_isMuteBGM; }
    void SetMuteBGM(bool isMute);
    bool isMuteSE() const { return m_isMuteSE; }
    void SetMuteSE(bool isMute);
    /// The music's volume in force, which is 0 while it is muted.
    float bgmVolume() const { return m_isMuteBGM ? 0 : m_BGMVolume; }
    void SetVolumeBGM(float volume);
    void SetVolumeSE(float volume);

private:
    static constexpr int MaxSeNum = 5;

    struct AudioInfo {
        std::string ResourceName;
        std::optional<AudioClip> Clip;
        /// For each voice, the seconds that it still sounds; none while it is free.
        std::array<std::optional<float>, MaxSeNum> Voices;
    };

    struct SeStock {
        float ReserveTime;  ///< In ticks.
        std::string SeName;
        float Volume;
    };

    bool PlayEffect(std::string_view key, float volume, float ratioPerVoice);
    void PlayDueEffects(float ticks);
    std::vector<BgmPlayer*> Players() const;

    AudioSource m_SeSource;
    AudioSource m_SeSingleLoop;
    std::map<std::string, AudioInfo, std::less<>> m_Audios;
    std::vector<SeStock> m_SeStockList;
    std::unique_ptr<BgmPlayer> m_CurrentBgm;
    std::unique_ptr<BgmPlayer> m_FadeOutBgm;
    std::string m_CurrentBgmName;
    bool m_isMuteBGM = false;
    bool m_isMuteSE = false;
    float m_BGMVolume = 1;
    float m_SEVolume = 1;
};

/// Plays an effect once: `PlaySe("COIN_GET")`.
inline bool PlaySe(std::string_view key) {
    return AudioManager::GetInstance().playSe2(key);
}

}  // namespace fluffin
