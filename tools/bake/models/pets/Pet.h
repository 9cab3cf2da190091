#pragma once

#include "bake/models/pets/Breed.h"

namespace fluffin::bake {

/// A breed, sculpted, painted and animated.
struct Pet {
    explicit Pet(const std::filesystem::path& breedFile);

    /// The whole pet in a pose, and its head alone, as square pictures.
    Image Portrait(int size) const;
    /// Halfway through a clip, turned to the right.
    Image Snapshot(const std::string& clipName, int size) const;
    Image Face(int size) const;

    Breed breed;
    Model model;
    Image asleep;
};

}  // namespace fluffin::bake
