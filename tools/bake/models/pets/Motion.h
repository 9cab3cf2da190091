#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/models/pets/Posture.h"

namespace fluffin::bake {

/// A clip as its file tells it, before it is fitted to a breed.
struct Motion {
    struct Key {
        float time;
        Posture posture;
    };

    /// A sine on top of the keys. One that covers only a part of the clip swells and dies down.
    struct Wave {
        Posture swing;
        float cycles, phase, from, to;
    };

    /// Where the mouth must be, and in w how strictly.
    struct Reach {
        float time;
        glm::vec4 place;
    };

    /// The order in which the paws leave the floor: one at a time, by diagonal pairs, or hind pair then fore pair.
    enum class Gait { eWalk, eTrot, eGallop };

    /// The paws stay on the spot between steps while the pet travels: by its keys, or because the game moves it
    /// `speed` units or turns it `spin` degrees a second.
    struct Steps {
        float period, speed, spin, from;
        Gait gait;
    };

    /// These take any time: a loop repeats, any other clip holds its ends.
    Posture PostureAt(float time) const;
    glm::vec4 ReachAt(float time) const;

    std::string name;
    /// The time in which the keys and waves run their course.
    float span = 0;
    /// Less than `span` for a clip that is only the start of another.
    float length = 0;
    bool isLoop = false;
    bool isMirrored = false;
    /// What the pet turns about.
    glm::vec3 pivot{0};
    std::vector<Key> keys;
    std::vector<Wave> waves;
    std::vector<float> blinks;
    std::vector<Reach> reaches;
    std::optional<Steps> steps;
};

/// Every clip in the folder of the pets' art, as a cat or a dog performs it.
std::vector<Motion> ReadMotions(const std::filesystem::path& folder, bool isCat);

}  // namespace fluffin::bake
