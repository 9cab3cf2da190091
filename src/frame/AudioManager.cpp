/*
 * Plays registered sounds by key: effects through one shared source, music through up to two
 * players that cross-fade. Each key has five voices, which are timers that limit how many copies
 * overlap. Update has to run every frame, as it moves the fades, starts queued effects and frees
 * voices that have run out. Muting leaves the stored volumes alone.
 */
#include "frame/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "frame/Global.h"
#include "frame/audio/NewtonMethod.h"
#include "frame/consts/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace fluffin {
namespace {

/// The ratio p between neighbouring voices at which their volumes 1, p, p * p, ... add up to 1.
float i_CalcAttenuateRate(float voices) {
    const auto excess = [=](float p) { return (1 - std::pow(p, voices)) / (1 - p) - 1; };
    const auto slope = [=](float p) {
        return (1 - std::pow(p, voices)) / ((1 - p) * (1 - p)) - voices * std::pow(p, voices - 1) / (1 - p);
    };
    constexpr float kFirstGuess = 0.9f;
    constexpr int kStepLimit = 100;
    return NewtonMethod::Run(excess, slope, kFirstGuess, kStepLimit);
}

}  // namespace

AudioManager::AudioManager() {
    m_SeSingleLoop.SetLoop(true);
    SetMuteBGM(Global::GetInstance().isBGMMuteFlg);
    SetMuteSE(Global::GetInstance().isSFXMuteFlg);
}

// Mute flags, volumes and the name of the last track are kept.
void AudioManager::Initialize() {
    m_CurrentBgm.reset();
    m_FadeOutBgm.reset();
    m_SeSource.Stop();
    m_SeSingleLoop.Stop();
    m_SeStockList.clear();
    m_Audios.clear();
}

void AudioManager::RegistAudio(std::string_view path, std::string_view key) {
    // An existing entry is not overwritten, so the first registration still stands after the
    // throw.
    const bool isNew = m_Audios.emplace(key, AudioInfo{std::string(path)}).second;
    if (!isNew) throw std::logic_error(fmt::format("The sound key {} is registered twice", key));
}

void AudioManager::Update(float seconds) {
    for (BgmPlayer* player : Players()) player->Update(seconds, bgmVolume());
    // The queue counts in ticks, while the voices below count in seconds.
    PlayDueEffects(seconds * Consts::SPD_DELTA);

    for (auto& [key, audio] : m_Audios) {
        for (std::optional<float>& secondsLeft : audio.Voices) {
            if (!secondsLeft) continue;
            *secondsLeft -= seconds;
            // A voice with 0.05 seconds left is freed by the third update of 0.02 seconds.
            if (*secondsLeft <= 0) secondsLeft.reset();
        }
    }
}

bool AudioManager::playSe2(std::string_view key, float volume) {
    return PlayEffect(key, volume, 1);
}

bool AudioManager::playSe(std::string_view key) {
    // Computed once, at the first call.
    static const float attenuate = i_CalcAttenuateRate(MaxSeNum);
    return PlayEffect(key, 1, attenuate);
}

bool AudioManager::PlayEffect(std::string_view key, float volume, float ratioPerVoice) {
    const auto found = m_Audios.find(key);
    if (m_isMuteSE || found == m_Audios.end()) return false;

    AudioInfo& audio = found->second;
    if (!audio.Clip) audio.Clip = AudioClip::Load(audio.ResourceName, key);
    if (!audio.Clip) Log::Line("playname = {}", key);

    // Takes the lowest free voice: while 0 and 2 sound, the next copy gets 1. The index also sets
    // the volume, so voice 0 plays at the full volume asked for.
    const auto voice = std::find(audio.Voices.begin(), audio.Voices.end(), std::nullopt);
    if (voice == audio.Voices.end()) return false;

    *voice = audio.Clip ? audio.Clip->Length() : 0;
    const auto voiceIndex = static_cast<float>(voice - audio.Voices.begin());
    if (audio.Clip) m_SeSource.PlayOneShot(*audio.Clip, volume * std::pow(ratioPerVoice, voiceIndex));
    // A key whose clip failed to load gets here too. It holds its voice for 0 seconds, until the
    // next update, and counts as played.
    return true;
}

bool AudioManager::stopSe(std::string_view key) {
    if (!m_Audios.contains(key)) return false;
    // All keys share this source, so every effect falls silent. Queued effects stay queued, and
    // voices stay taken until their time runs out.
    m_SeSource.Stop();
    return true;
}

void AudioManager::SetInfo(std::string_view key, float delayTicks, float volume) {
    m_SeStockList.push_back({delayTicks, std::string(key), volume});
}

// With copies due in 3 and 7 ticks, a delay of 4 queues the next one at 11. With none queued, it
// is due in 4.
void AudioManager::SetInfoDlay(std::string_view key, float delayTicks, float volume) {
    int queued = 0;
    float latest = 0;
    for (const SeStock& stock : m_SeStockList) {
        if (stock.SeName != key) continue;
        ++queued;
        latest = std::max(latest, stock.ReserveTime);
    }
    if (queued < MaxSeNum) SetInfo(key, latest + delayTicks, volume);
}

void AudioManager::PlayDueEffects(float ticks) {
    for (SeStock& stock : m_SeStockList) {
        stock.ReserveTime -= ticks;
        if (stock.ReserveTime <= 0) playSe2(stock.SeName, stock.Volume);
    }
    // Removes what was due whether or not it could play, so an effect that finds its voices taken
    // is dropped, not retried.
    std::erase_if(m_SeStockList, [](const SeStock& stock) { return stock.ReserveTime <= 0; });
}

void AudioManager::PlaySeSingle(std::string_view path) {
    // The old loop ends even when effects are muted. The new one is then not started, and unmuting
    // later does not start it either.
    m_SeSingleLoop.Stop();
    if (m_isMuteSE) return;
    m_SeSingleLoop.SetClip(AudioClip::Load(path));
    m_SeSingleLoop.Play();
}

void AudioManager::PlayBgm(std::string_view key, float fadeSeconds) {
    // Destroys a player that was still fading out and leaves no current one. An unknown key
    // therefore just fades the music away.
    m_FadeOutBgm = std::move(m_CurrentBgm);
    if (m_FadeOutBgm) m_FadeOutBgm->StopBgm(fadeSeconds);

    if (const auto found = m_Audios.find(key); found != m_Audios.end()) {
        m_CurrentBgm = std::make_unique<BgmPlayer>(found->second.ResourceName, key);
        m_CurrentBgm->PlayBgm(fadeSeconds);
        m_CurrentBgmName = key;
    }
    if (m_isMuteBGM) {
        // Silences both players at once, without waiting for the next update.
        for (BgmPlayer* player : Players()) player->SetVolume(0);
    }
}

void AudioManager::PlayBgm() {
    for (BgmPlayer* player : Players()) {
        if (!player->HadFadeOut) player->PlayBgm();
    }
}

void AudioManager::PauseBgm() {
    for (BgmPlayer* player : Players()) player->PauseBgm();
}

void AudioManager::StopBgm(float fadeSeconds) {
    for (BgmPlayer* player : Players()) player->StopBgm(fadeSeconds);
}

// Leaves out the empty slots, so callers need no null checks. The pointers hold only until either
// player is replaced, so they are not to be stored.
std::vector<BgmPlayer*> AudioManager::Players() const {
    std::vector<BgmPlayer*> players = {m_CurrentBgm.get(), m_FadeOutBgm.get()};
    std::erase(players, nullptr);
    return players;
}

void AudioManager::SetMuteBGM(bool isMute) {
    m_isMuteBGM = isMute;
    // Applies the stored volume again under the new flag: at 0.6, muting sends 0 to the player and
    // unmuting sends 0.6.
    SetVolumeBGM(m_BGMVolume);
}

void AudioManager::SetMuteSE(bool isMute) {
    m_isMuteSE = isMute;
    SetVolumeSE(m_SEVolume);
}

void AudioManager::SetVolumeBGM(float volume) {
    m_BGMVolume = volume;
    // A player that is fading out gets the new volume at the next update instead.
    if (m_CurrentBgm) m_CurrentBgm->SetVolume(bgmVolume());
}

void AudioManager::SetVolumeSE(float volume) {
    m_SEVolume = volume;
    m_SeSource.SetVolume(m_isMuteSE ? 0 : volume);
    m_SeSingleLoop.SetVolume(m_isMuteSE ? 0 : volume);
}

}  // namespace fluffin
