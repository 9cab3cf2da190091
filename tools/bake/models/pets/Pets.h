#pragma once

#include "bake/common/Oven.h"
#include "bake/models/common/Sheets.h"

namespace fluffin::bake {

/// A job for each file of art/models/pets/breeds: its model, its two textures and its two pictures.
void AddPetJobs(Oven& oven);

/// The breeds from three sides, their portraits, and eight frames of every clip for a dog and a cat.
void AddPetSheets(Sheets& sheets);

}  // namespace fluffin::bake
