#pragma once

#include <fluidsynth.h>

#include <memory>

#include "bake/sounds/Sound.h"

namespace fluffin::bake {

/// The General MIDI instruments.
class Orchestra {
public:
    /// In place of an instrument's number: the kit in which each key is another drum.
    static constexpr int kDrums = 128;

    Orchestra();

    /// In mono: a key every `stepSeconds`, each held for `holdSeconds`, and then their ringing out.
    Sound PlayNotes(int instrument, const std::vector<int>& keys, double stepSeconds, double holdSeconds);
    /// In stereo: a tune in ABC notation as a seamless loop. Throws at whatever abc2midi finds fault with.
    Sound PlayTune(const fs::path& abc, const fs::path& scratchFolder);

private:
    void Record(Sound& sound, size_t untilFrame);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_Settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_Synth;
};

}  // namespace fluffin::bake
