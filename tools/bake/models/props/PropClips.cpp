/*
 * Turns the keyed motions of a prop into clips of evenly spaced poses. For each clip, AddClip
 * looks up the motion, reads a list of keys for each node it moves and samples that list at every
 * step. Each pose starts as the rest pose, so nodes without a track stay at rest throughout.
 */
#include "bake/models/props/PropClips.h"

#include <algorithm>
#include <functional>

namespace fluffin::bake {
namespace {

constexpr float kPosesPerSecond = 60;

const std::map<std::string, std::function<float(float)>> kEasings = {
    {"smooth", [](float t) { return glm::smoothstep(0.0f, 1.0f, t); }},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
};

struct Key {
    float time = 0;
    glm::vec3 at{0};
    glm::vec3 turn{0};
    glm::vec3 scale{1};
    /// The point that `turn` swings the node around, if not its own place.
    std::optional<glm::vec3> about;
    /// These two tell how the key is reached: its easing, and the height of the arc on the way.
    std::string ease = "smooth";
    float hop = 0;
};

/// What a key leaves out stays as it was in the key before.
std::vector<Key> ReadKeys(const YAML::Node& track, const Transform& rest) {
    std::vector<Key> keys;
    // Places and scales are absolute and start from the rest pose. Turns start from zero, because
    // Sample puts them on top of the rest rotation.
    Key key{.at = rest.translation, .scale = rest.scale};
    for (const YAML::Node& entry : track) {
        CheckKeys(entry, "t at turn scale about ease hop");
        key.time = entry["t"].as<float>();
        key.at = ReadVector(entry["at"], key.at);
        key.turn = ReadVector(entry["turn"], key.turn);
        key.scale = ReadVector(entry["scale"], key.scale);
        if (entry["about"]) key.about = ReadVector(entry["about"]);
        // Unlike the rest, `hop` and `ease` are not carried over. A hop is linear by default,
        // which makes its arc an even parabola.
        key.hop = entry["hop"].as<float>(0);
        key.ease = entry["ease"].as<std::string>(entry["hop"] ? "linear" : "smooth");
        keys.push_back(key);
    }
    return keys;
}

Transform Sample(const std::vector<Key>& keys, float time, const Transform& rest) {
    // Finds the first key later than `time`, so the keys must be in order of time. Before the
    // first key and after the last, both ends are the same key and the pose holds still, which
    // also avoids dividing by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? keys.front() : next[-1];
    const Key& to = next == keys.end() ? keys.back() : *next;
    const float t = &from == &to ? 0 : kEasings.at(to.ease)((time - from.time) / (to.time - from.time));

    const glm::quat turn = EulerDegrees(glm::mix(from.turn, to.turn, t));
    // 4t(1 - t) is 0 at both keys and 1 halfway, so `hop` is the height at the top of the arc.
    glm::vec3 at = glm::mix(from.at, to.at, t) + glm::vec3(0, to.hop * 4 * t * (1 - t), 0);
    if (to.about) at = *to.about + turn * (at - *to.about);
    return {at, turn * rest.rotation, glm::mix(from.scale, to.scale, t)};
}

void AddClip(Model& model, const std::string& name, const YAML::Node& motion) {
    CheckKeys(motion, "length loop tracks");
    const auto seconds = motion["length"].as<float>();
    const int steps = std::lround(seconds * kPosesPerSecond);
    // Both ends get a pose: half a second makes 30 steps and 31 poses.
    std::vector<Pose> poses(steps + 1, model.RestPose());
    for (const auto& track : motion["tracks"]) {
        const int node = model.FindNode(track.first.as<std::string>());
        const Transform& rest = model.nodes[node].rest;
        const std::vector<Key> keys = ReadKeys(track.second, rest);
        for (int step = 0; step <= steps; ++step) poses[step][node] = Sample(keys, seconds * step / steps, rest);
    }
    model.AddClip(name, seconds, motion["loop"].as<bool>(false), poses);
}

}  // namespace

void AddPropClips(Model& model, const PropFile& file, const YAML::Node& clips) {
    for (const auto& clip : clips) {
        AddClip(model, clip.first.as<std::string>(), file.Definition(clip.second.as<std::string>()));
    }
}

}  // namespace fluffin::bake
