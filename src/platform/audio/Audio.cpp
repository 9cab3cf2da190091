/*
 * Keeps sound on game time: a source counts down the seconds left of its clip, while a Voice does
 * the sounding if a device is open. Sources sign on with one shared mixer, through which
 * Audio::Advance feeds them and Audio::Close takes their voices away before the context goes.
 */
#include "platform/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/audio/Voice.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace fluffin {
namespace {

// Tried in this order, so a .flac is preferred to an .ogg at the same path.
constexpr const char* kExtensions[] = {".flac", ".ogg", ".wav"};
// Nobody collects the names during ordinary play.
constexpr size_t kMostPlayedNames = 1000;

// The sources are not owned: each adds itself when built and erases itself when destroyed.
struct Mixer {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<AudioSource*> sources;
    std::vector<std::string> played;
    bool isMissingDevice = false;
};

// Never destroyed, because sources of static objects sign off after main has returned.
Mixer& TheMixer() {
    static Mixer& mixer = *new Mixer;
    return mixer;
}

void IgnoreSoundSystemError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                            const char* /*format*/, ...) {}

/// A machine without sound would otherwise get a screenful of lines from the sound system and OpenAL at every start,
/// for what the game says in one. A player who sets ALSOFT_LOGLEVEL gets OpenAL's lines all the same.
void QuietSoundLibraries() {
    // The final 0 leaves a value that is already set as it is.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // OpenAL opens the same library later, and so finds the handler in place.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(IgnoreSoundSystemError);
}

}  // namespace

std::optional<AudioClip> AudioClip::Load(std::string_view path, std::string_view name) {
    for (const char* extension : kExtensions) {
        const auto file = Resources::Find(std::string(path) + extension);
        if (!file) continue;
        SF_INFO format{};
        SNDFILE* sound = sf_open(file->c_str(), SFM_READ, &format);
        // A file that cannot be read as sound gives way to the next extension.
        if (!sound) continue;
        sf_close(sound);

        AudioClip clip;
        clip.m_File = *file;
        clip.m_Name = name.empty() ? path : name;
        // Frames over frames a second: 88200 at 44100 make 2 seconds.
        clip.m_Length = static_cast<float>(format.frames) / static_cast<float>(format.samplerate);
        return clip;
    }
    return {};
}

AudioSource::AudioSource() {
    TheMixer().sources.push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(TheMixer().sources, this);
}

// One-shots sound on; only the voice of the source's own clip goes.
void AudioSource::SetClip(std::optional<AudioClip> clip) {
    m_Clip = std::move(clip);
    m_Voice.reset();
    m_State = State::eStopped;
}

void AudioSource::Play() {
    if (!m_Clip) return;
    // A paused clip keeps its voice and its seconds left; the next Advance feeds the voice, which
    // sets it going again.
    if (m_State != State::ePaused) {
        m_Voice = StartVoice(*m_Clip, m_isLoop, 1);
        // Infinity less a frame's time is still infinity, so a loop never runs out in Advance.
        m_SecondsLeft = m_isLoop ? std::numeric_limits<float>::infinity() : m_Clip->Length();
    }
    m_State = State::ePlaying;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Advance does not feed the voice of a paused source, since feeding would start it again.
    // One-shots play on.
    m_State = State::ePaused;
    if (m_Voice) m_Voice->Pause();
}

void AudioSource::Stop() {
    m_State = State::eStopped;
    ReleaseVoices();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (auto voice = StartVoice(clip, false, volumeScale)) m_OneShots.push_back(std::move(voice));
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    TuneVoices();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    TuneVoices();
}

// New voices start here, so a volume set later in the frame of `Play` holds from the first sample.
void AudioSource::Advance(float seconds) {
    // Comes before the check below, so one-shots are fed even while the clip is paused or stopped.
    std::erase_if(m_OneShots, [](const auto& voice) { return !voice->Feed(); });
    if (!isPlaying()) return;
    if (m_Voice) m_Voice->Feed();
    // At pitch 2 a clip of 3 seconds ends after 1.5 seconds of game time.
    m_SecondsLeft -= seconds * m_Pitch;
    // The voice is kept but no longer fed, so what it has queued can still sound.
    if (m_SecondsLeft <= 0) m_State = State::eStopped;
}

// Leaves the state alone, so a playing clip goes on counting in silence once the device has
// closed.
void AudioSource::ReleaseVoices() {
    m_Voice.reset();
    m_OneShots.clear();
}

std::unique_ptr<Voice> AudioSource::StartVoice(const AudioClip& clip, bool isLoop, float volumeScale) const {
    Mixer& mixer = TheMixer();
    // Recorded before the check for a context, so a silent run reports the same names.
    if (mixer.played.size() < kMostPlayedNames) mixer.played.push_back(clip.Name());
    if (!mixer.context) return nullptr;
    auto voice = std::make_unique<Voice>(clip.File(), isLoop, volumeScale);
    voice->Tune(m_Volume, m_Pitch);
    return voice;
}

void AudioSource::TuneVoices() {
    if (m_Voice) m_Voice->Tune(m_Volume, m_Pitch);
    for (const auto& voice : m_OneShots) voice->Tune(m_Volume, m_Pitch);
}

void Audio::Open(bool useDevice) {
    Close();
    Mixer& mixer = TheMixer();
    mixer.isMissingDevice = false;
    if (!useDevice) return;
    QuietSoundLibraries();
    mixer.device = alcOpenDevice(nullptr);
    if (mixer.device) mixer.context = alcCreateContext(mixer.device, nullptr);
    if (mixer.context && alcMakeContextCurrent(mixer.context)) return;
    Log::Line("No sound device: playing in silence");
    // Also frees a device that opened but got no usable context.
    Close();
    mixer.isMissingDevice = true;
}

bool Audio::isMissingDevice() {
    return TheMixer().isMissingDevice;
}

void Audio::Close() {
    Mixer& mixer = TheMixer();
    // The voices' OpenAL objects belong to the context, so they must go while it is still current.
    for (AudioSource* source : mixer.sources) source->ReleaseVoices();
    if (mixer.context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(mixer.context, nullptr));
    }
    if (mixer.device) alcCloseDevice(std::exchange(mixer.device, nullptr));
}

void Audio::Advance(float seconds) {
    for (AudioSource* source : TheMixer().sources) source->Advance(seconds);
}

// Holds the whole device, so no source changes its state and the voices go on where they were.
void Audio::SetPaused(bool isPaused) {
    ALCdevice* device = TheMixer().device;
    if (!device) return;
    if (isPaused) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

// Emptying the list also makes room again under its limit.
std::vector<std::string> Audio::TakePlayed() {
    return std::exchange(TheMixer().played, {});
}

}  // namespace fluffin
