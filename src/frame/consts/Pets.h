#pragma once

#include <array>

namespace fluffin {

/// The breeds, their models, and the pet's gauges, voice and icons.
namespace Consts {

inline constexpr int kBreedCount = 12;

inline constexpr int kGrowthStages = 3;

/// The root node of each breed's model.
inline constexpr std::array<const char*, kBreedCount> PETS_PATH = {"Dalmatian", "Shiba",   "dachs",    "AmericanSH",
                                                                   "Himalayan", "Siamese", "Bengal",   "Chihuahua",
                                                                   "RussianB",  "Pug",     "Munchkin", "Poodle"};

/// How the name of each breed's sleeping texture starts.
inline constexpr std::array<const char*, kBreedCount> PETS_SLEEP_TEX_PATH = {
    "dal", "Shiba", "dac", "Ash", "Him", "Siamese", "Bengal", "Chi", "RuB", "Pug", "Mun", "Poodle"};

/// The model by breed and growth stage. A pet keeps its model as it grows.
inline constexpr auto PETS_PATH_ARRAY = [] {
    constexpr std::array<const char*, kBreedCount> models = {
        "3DModel/Dog/Dalmatian000/Dalmatian000", "3DModel/Dog/Shiba000/Shiba000",
        "3DModel/Dog/Dachshund000/Dachshund000", "3DModel/Cat/AmericanSH000/AmericanSH_000",
        "3DModel/Cat/Himalayan000/Himalayan000", "3DModel/Cat/Siamese000/Siamese000",
        "3DModel/Cat/Bengal000/Bengal000",       "3DModel/Dog/Chihuahua000/Chihuahua_000",
        "3DModel/Cat/RussianB000/RussianB000",   "3DModel/Dog/Pug000/Pug_000",
        "3DModel/Cat/Munchkin000/Munchkin000",   "3DModel/Dog/Poodle000/Poodle000"};
    std::array<std::array<const char*, kGrowthStages>, kBreedCount> paths{};
    for (int breed = 0; breed < kBreedCount; ++breed) paths[breed].fill(models[breed]);
    return paths;
}();

inline constexpr const char* ShadowModelPath = "3DModel/Shadow/Shadow";

/// The pet's gauges.
enum class eSTATUS { eLOVE, eHAPPY, eHUNGRY, ePURITY, eHEALTH, ePHYSICAL, eGROW, eMAX };

/// The pet's illness: none, or a cold.
enum class eBadStatus { eNONE, eKAZE };

/// The moments at which the pet uses its voice.
enum class eVOICE_TIMING {
    eSTROKE_END,
    eMINIGAME_BACK,
    eFOOD_EATING,
    eDRINKING,
    eTOY_PLAY_END,
    eWALKS_END,
    eFEEL_ILL,
    eZzzzzzzz,
    eFOOD_SCROUNGE,
    eTOYS_SCROUNGE,
    eTITLE_LOGIN,
    eCALL
};

/// The icons in the balloon over the pet.
enum class eAFFECTIONS {
    eNONE,
    eHUNGRY,
    eFUN,
    eHAPPNESS,
    eILLNESS,
    eAIRRING,
    eSAD,
    ePLAY,
    eMARU,
    eBATSU,
    eEXCLAM,
    eQUES,
    eZzzzz,
    eMAX
};

/// The icons that float up from the pet.
enum class eAFFECTION_ICON_TYPE { eSAD, eLOVE, eNONE };

/// The present that comes with a growth step.
enum class eCarePresent { eLEAD, eFURNITURE };

}  // namespace Consts

}  // namespace fluffin
