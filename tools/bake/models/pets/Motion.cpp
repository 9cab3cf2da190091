/*
 * Reads the pets' clips from YAML and works out the posture and the mouth's target at a given
 * moment. MotionReader loads the pose library and all clips before it reads the first, because a
 * clip may build on one from another file. It then resolves each clip and turns it into a Motion,
 * which no longer needs the reader. PostureAt eases between the keys, adds waves and blinks, and
 * mirrors the sum last. A failure inside a clip is thrown again with the clip's name in front.
 */
#include "bake/models/pets/Motion.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <map>
#include <set>

#include "bake/common/Oven.h"
#include "bake/models/pets/Reading.h"

namespace fluffin::bake {
namespace {

constexpr float kBlinkSeconds = 0.12f;
// These stand in the same map as a wave's controls, so ReadPosture has to pass over them instead
// of rejecting them.
const std::set<std::string> kWaveSettings = {"cycles", "phase", "from", "to"};

Motion::Gait GaitNamed(const std::string& name) {
    static const std::map<std::string, Motion::Gait> kGaits = {
        {"walk", Motion::Gait::eWalk}, {"trot", Motion::Gait::eTrot}, {"gallop", Motion::Gait::eGallop}};
    const auto found = kGaits.find(name);
    if (found == kGaits.end()) throw std::runtime_error(name + " is not a gait");
    return found->second;
}

/// The slope at a key. It is flat where the value turns back, so that no curve overshoots its keys.
glm::vec4 Slope(const std::vector<Motion::Key>& keys, size_t key, size_t control) {
    if (key == 0 || key + 1 == keys.size()) return glm::vec4(0);
    const auto rate = [&](size_t from) {
        const glm::vec4 change = keys[from + 1].posture.values[control] - keys[from].posture.values[control];
        return change / (keys[from + 1].time - keys[from].time);
    };
    const glm::vec4 before = rate(key - 1);
    const glm::vec4 after = rate(key);
    glm::vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        // The harmonic mean stays near the gentler side: rates of 1 and 3 give 1.5, not 2. Asking
        // for equal signs also keeps the divisor from being zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

// A cubic Hermite curve between the two keys around `time`; outside the keys the nearest one
// holds. ReadKeys ensures that there is a key and that times strictly rise, so `seconds` is never
// zero.
Posture Eased(const std::vector<Motion::Key>& keys, float time) {
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Motion::Key::time) - keys.begin();
    if (next == 0) return keys.front().posture;
    if (next == keys.size()) return keys.back().posture;

    const Motion::Key& from = keys[next - 1];
    const float seconds = keys[next].time - from.time;
    const float t = (time - from.time) / seconds;
    Posture posture;
    for (size_t i = 0; i < posture.values.size(); ++i) {
        // The slopes are per second, hence the factor `seconds` below. Their term vanishes at t =
        // 0 and t = 1, so it bends the way between the keys but leaves the keys exact.
        const glm::vec4 slopes = Slope(keys, next - 1, i) * (1 - t) - Slope(keys, next, i) * t;
        posture.values[i] = glm::mix(from.posture.values[i], keys[next].posture.values[i], t * t * (3 - 2 * t)) +
                            slopes * seconds * t * (1 - t);
    }
    return posture;
}

// The phase counts in full turns, so 0.25 shifts the sine to its peak.
float Swing(const Motion::Wave& wave, float time, float span) {
    const float along = (time - wave.from) / (wave.to - wave.from);
    const bool isThroughout = wave.from == 0 && wave.to == span;
    // Swelling and dying down take 18% of the wave's time each: a wave from 1 to 3 seconds has
    // full strength from 1.36 to 2.64. Outside its time the smaller distance is negative, which
    // gives zero. A wave over the whole span must not fade, or a loop would falter at its seam.
    const float swell = isThroughout ? 1 : glm::smoothstep(0.0f, 0.18f, std::min(along, 1 - along));
    return swell * std::sin((along * wave.cycles + wave.phase) * glm::two_pi<float>());
}

class MotionReader {
public:
    MotionReader(const fs::path& folder, bool isCat)
        : m_Library(YAML::LoadFile(folder / "Poses.yaml")), m_IsCat(isCat) {
        for (const fs::path& file : FilesBelow(folder / "clips", ".yaml")) {
            for (const auto& clip : YAML::LoadFile(file)) m_Clips.emplace_back(clip.first.Scalar(), clip.second);
        }
    }

    std::vector<Motion> ReadAll() const {
        std::vector<Motion> motions;
        for (const auto& [name, clip] : m_Clips) {
            try {
                motions.push_back(Read(name, Resolved(clip)));
            } catch (const std::exception& error) {
                throw std::runtime_error("clip " + name + ": " + error.what());
            }
        }
        return motions;
    }

private:
    /// With what it takes over from another clip, and with the cat's changes for a cat.
    YAML::Node Resolved(const YAML::Node& clip) const {
        // The cat's changes go in first, so that they too can choose the clip to build on.
        const YAML::Node own = m_IsCat && clip["cat"] ? Overlaid(clip, clip["cat"], 1) : clip;
        const std::string model = own["like"].as<std::string>(own["mirror"].as<std::string>(""));
        if (model.empty()) return own;
        const auto found = std::ranges::find(m_Clips, model, &NamedClip::first);
        if (found == m_Clips.end()) throw std::runtime_error("there is no clip " + model);
        // The model is resolved in turn, so clips can form a chain, which has to end in one that
        // names no model. A `mirror` among the clip's own entries is what Read later looks for.
        return Overlaid(Resolved(found->second), own, 1);
    }

    YAML::Node Named(const char* shelf, const YAML::Node& name) const {
        const YAML::Node found = m_Library[shelf][name.Scalar()];
        if (!found) throw std::runtime_error(name.Scalar() + " is not among the " + shelf);
        return found;
    }

    /// The name of a pose, a map of controls, or a list of such to add up.
    Posture ReadPosture(const YAML::Node& node, const std::set<std::string>& ignored = {}) const {
        Posture posture;
        if (!node) return posture;
        if (node.IsScalar()) return ReadPosture(Named("poses", node));
        for (const auto& entry : node) {
            if (node.IsSequence()) {
                posture.Add(ReadPosture(entry));
            } else if (const auto control = Posture::ControlNamed(entry.first.Scalar())) {
                posture[*control] = ReadNumbers(entry.second);
            } else if (!ignored.contains(entry.first.Scalar())) {
                throw std::runtime_error(entry.first.Scalar() + " is not a control");
            }
        }
        return posture;
    }

    void ReadKeys(Motion& motion, const YAML::Node& clip) const {
        for (const auto& key : clip["keys"]) motion.keys.push_back({key.first.as<float>(), ReadPosture(key.second)});
        // A clip without keys starts from the zero posture, to which its base and waves are then
        // added.
        if (motion.keys.empty()) motion.keys.push_back({0});
        // The closing key repeats the first, so a loop ends where it began. It goes in before the
        // check on the order, which thereby also rejects a key at or after the span.
        if (motion.isLoop) motion.keys.push_back({motion.span, motion.keys.front().posture});
        if (std::ranges::adjacent_find(motion.keys, std::greater_equal(), &Motion::Key::time) != motion.keys.end()) {
            throw std::runtime_error("the keys are out of order");
        }
        for (Motion::Key& key : motion.keys) key.posture.Add(ReadPosture(clip["base"]));
    }

    Motion::Reach ReadReach(float time, const YAML::Node& place) const {
        if (place.IsScalar() && place.Scalar() == "free") return {time, glm::vec4(0)};
        return {time, {glm::vec3(ReadNumbers(place.IsScalar() ? Named("places", place) : place)), 1}};
    }

    Motion Read(const std::string& name, const YAML::Node& clip) const {
        Motion motion{name, clip["length"].as<float>()};
        motion.length = clip["until"].as<float>(motion.span);
        motion.isLoop = clip["loop"].as<bool>(false);
        motion.isMirrored = bool(clip["mirror"]);
        motion.pivot = ReadNumbers(clip["pivot"]);
        motion.blinks = clip["blinks"].as<std::vector<float>>(std::vector<float>());
        ReadKeys(motion, clip);
        for (const YAML::Node& wave : clip["waves"]) {
            motion.waves.push_back({ReadPosture(wave, kWaveSettings), wave["cycles"].as<float>(),
                                    wave["phase"].as<float>(0), wave["from"].as<float>(0),
                                    wave["to"].as<float>(motion.span)});
        }
        for (const auto& reach : clip["mouth"])
            motion.reaches.push_back(ReadReach(reach.first.as<float>(), reach.second));
        if (const YAML::Node steps = clip["steps"]) {
            // PostureAt mirrors the postures, but the spin is not part of them and has to change
            // its sign here.
            const float spin = steps["spin"].as<float>(0) * (motion.isMirrored ? -1 : 1);
            motion.steps = {steps["period"].as<float>(), steps["speed"].as<float>(0), spin, steps["from"].as<float>(0),
                            GaitNamed(steps["gait"].as<std::string>())};
        }
        return motion;
    }

    using NamedClip = std::pair<std::string, YAML::Node>;

    const YAML::Node m_Library;
    bool m_IsCat;
    std::vector<NamedClip> m_Clips;
};

}  // namespace

Posture Motion::PostureAt(float time) const {
    time = isLoop ? glm::mod(time, span) : glm::clamp(time, 0.0f, span);
    Posture posture = Eased(keys, time);
    for (const Wave& wave : waves) posture.Add(wave.swing, Swing(wave, time, span));
    for (float blink : blinks) {
        // Adds a full 1 up to 0.02 seconds from the blink's time, 0.5 at 0.07 and nothing from
        // 0.12 on, before or after.
        posture[Control::eBlink].x += 1 - glm::smoothstep(0.02f, kBlinkSeconds, std::abs(time - blink));
    }
    return isMirrored ? posture.Mirrored() : posture;
}

glm::vec4 Motion::ReachAt(float time) const {
    if (reaches.empty()) return glm::vec4(0);
    const auto next = std::ranges::upper_bound(reaches, time, {}, &Reach::time);
    if (next == reaches.begin()) return next->place;
    const Reach& last = *std::prev(next);
    if (next == reaches.end()) return last.place;

    // A free key has no place of its own, so the other key's place holds while the grip loosens.
    const glm::vec4 mixed = glm::mix(last.place, next->place, glm::smoothstep(last.time, next->time, time));
    // Halfway from a place at x = 2 to a free key, the mix has x = 1 and w = 0.5, and the division
    // brings x back to 2. Between two free keys w is 0 and there is nothing to divide by.
    return mixed.w > 0 ? glm::vec4(glm::vec3(mixed) / mixed.w, mixed.w) : mixed;
}

std::vector<Motion> ReadMotions(const fs::path& folder, bool isCat) {
    return MotionReader(folder, isCat).ReadAll();
}

}  // namespace fluffin::bake
