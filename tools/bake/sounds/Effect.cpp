#include "bake/sounds/Effect.h"

#include <regex>
#include <sstream>

#include "bake/sounds/Synthesiser.h"

namespace fluffin::bake {
namespace {

using Numbers = std::vector<float>;

// Every layer is first brought to this loudness, so that `gain` alone sets the balance.
constexpr float kLayerDecibels = -26;
constexpr double kLayerWindowSeconds = 0.05;
const Numbers kPluck = {1, 0.5f, 0.22f, 0.08f, 0};

[[noreturn]] void Fail(const YAML::Node& node, const std::string& message) {
    throw YAML::Exception(node.Mark(), message);
}

template <class T>
T Required(const YAML::Node& layer, const std::string& key) {
    if (!layer[key]) Fail(layer, "this layer needs " + key);
    return layer[key].as<T>();
}

template <class T>
T Optional(const YAML::Node& layer, const std::string& key, T fallback) {
    return layer[key] ? layer[key].as<T>() : fallback;
}

// One number stands for a list of one.
Numbers ListOf(const YAML::Node& node, Numbers fallback = {}) {
    if (!node) return fallback;
    if (node.IsScalar()) return {node.as<float>()};
    if (node.size() == 0) Fail(node, "the list is empty");
    return node.as<Numbers>();
}

// Such as "C5 F#5"; a bare number is a MIDI key, which suits drums.
std::vector<int> ReadKeys(const YAML::Node& notes) {
    static const std::regex kNote("([A-G])(#?)([0-8])");
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    std::vector<int> keys;
    std::istringstream words(notes.as<std::string>());
    for (std::string word; words >> word;) {
        if (std::smatch parts; std::regex_match(word, parts, kNote)) {
            const auto step = static_cast<int>(kOctave.find(word[0]) + parts[2].length());
            keys.push_back(12 * (std::stoi(parts[3]) + 1) + step);
        } else if (word.size() == 2 && std::isdigit(word[0]) && std::isdigit(word[1])) {
            keys.push_back(std::stoi(word));
        } else {
            Fail(notes, "not a note: " + word);
        }
    }
    return keys;
}

Gesture ReadGesture(const YAML::Node& layer, const char* kind, float pitchFactor) {
    Gesture gesture{Required<float>(layer, "seconds"), {ListOf(layer[kind])}, {ListOf(layer["volume"], kPluck)}};
    for (float& hertz : gesture.pitch.points) {
        hertz *= pitchFactor;
        if (hertz < 20) Fail(layer, "a pitch is at least 20 hertz");
    }
    return gesture;
}

Sound PlayLayer(const YAML::Node& layer, float pitchFactor, unsigned seed, Orchestra& orchestra) {
    if (layer["notes"]) {
        return orchestra.PlayNotes(Required<int>(layer, "instrument"), ReadKeys(layer["notes"]),
                                   Optional(layer, "step", 0.0), Optional(layer, "hold", 0.1));
    }
    if (layer["tone"]) return Tone(ReadGesture(layer, "tone", pitchFactor));
    if (layer["noise"]) return Noise(ReadGesture(layer, "noise", pitchFactor), Optional(layer, "focus", 1.f), seed);
    if (!layer["cry"]) Fail(layer, "a layer has notes, a tone, noise or a cry");

    const Throat throat{Required<std::string>(layer, "vowels"), Optional(layer, "smallness", 1.f),
                        Optional(layer, "breath", 0.f), Optional(layer, "growl", 0.f), Optional(layer, "quaver", 0.f)};
    return Cry(ReadGesture(layer, "cry", pitchFactor), throat, seed);
}

}  // namespace

void CheckKeys(const YAML::Node& map, std::initializer_list<std::string_view> known) {
    for (const auto& entry : map) {
        const auto key = entry.first.as<std::string>();
        if (std::ranges::find(known, key) == known.end()) Fail(entry.first, "unknown key " + key);
    }
}

Sound MixLayers(const YAML::Node& layers, Orchestra& orchestra) {
    Sound mix;
    unsigned seed = 0;
    for (const YAML::Node& layer : layers) {
        CheckKeys(layer, {"at", "gain", "vary", "notes", "instrument", "step", "hold", "tone", "noise", "cry",
                          "seconds", "volume", "focus", "vowels", "smallness", "breath", "growl", "quaver"});
        const Numbers starts = ListOf(layer["at"], {0});
        const Numbers pitchFactors = ListOf(layer["vary"], {1});
        for (size_t i = 0; i < starts.size(); ++i) {
            Sound sound = PlayLayer(layer, pitchFactors[i % pitchFactors.size()], seed++, orchestra);
            sound.Trim();
            sound.Level(kLayerDecibels, kLayerWindowSeconds);
            mix.Mix(sound, starts[i], GainOf(Optional(layer, "gain", 0.f)));
        }
    }
    mix.Trim();
    return mix;
}

}  // namespace fluffin::bake
