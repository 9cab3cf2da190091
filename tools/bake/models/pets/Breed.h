#pragma once

#include <filesystem>
#include <optional>

#include "bake/models/pets/Clay.h"
#include "bake/models/pets/Coat.h"

namespace fluffin::bake {

/// A file of art/models/pets/breeds over the defaults of its species; docs/pets.md explains the values.
struct Breed {
    /// What a breed may add to any part of the body.
    struct Extras {
        std::vector<Lump> shapes;
        YAML::Node coat;
    };

    struct Body : Extras {
        float height, length, chest, hips;
    };

    struct Legs : Extras {
        float apart, radius, haunch;
    };

    struct Head : Extras {
        glm::vec3 at, skull;
    };

    struct Face {
        glm::vec2 eye, eyeSize;
        float slant, pupil, white, nose, noseSize, lip, smile;
    };

    struct Ears : Extras {
        glm::vec3 at, angles;
        glm::vec2 radii;
        float length, thickness;
        bool isFloppy;
    };

    struct Tail : Extras {
        std::vector<glm::vec3> path;
        std::vector<float> radii;
    };

    explicit Breed(const std::filesystem::path& file);

    int number;
    bool isCat;
    std::string model;
    std::string root;
    std::string skin;
    Colours colours;
    std::optional<glm::vec3> collar;
    Body body;
    Legs legs;
    Head head;
    Face face;
    Ears ears;
    Tail tail;
};

}  // namespace fluffin::bake
