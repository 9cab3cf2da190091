#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "frame/consts/Pets.h"
#include "frame/data/DataTable.h"
#include "platform/core/Math.h"

namespace fluffin {

/// A breed.
struct PersonalDate {
    /// The breed's name in the player's language.
    const std::string& PetTypeText() const;

    std::string JPTypeName;
    std::string ENTypeName;
    bool isCat = false;
    /// The price in coins and in leads.
    int m_Value = 0;
    int m_ValueLead = 0;
    std::array<float, Consts::kGrowthStages> m_MiniGameScale{};
    std::array<float, Consts::kGrowthStages> m_ShadowScale{};
    /// Where the dishes stand, from the pet.
    glm::vec3 m_DishOffSetPos{0};
    float m_DishScale = 1;
    /// Per frame.
    float m_WalkSpeed = 0.02f;
};

/// The breeds, by breed number.
class PetPersonalDate : public DataTable {
public:
    std::vector<PersonalDate> m_PersonalDates;
    int m_CatSum = 0;
    int m_DogSum = 0;

private:
    void Read(Lines& lines) override;
};

}  // namespace fluffin
