/*
 * Reads the breeds, whose row number is the breed number, and counts cats and dogs on the way.
 */
#include "frame/data/pets/PetPersonalDate.h"

#include "frame/ConvenienceVliable.h"

namespace fluffin {

const std::string& PersonalDate::PetTypeText() const {
    return isLanguageJP() ? JPTypeName : ENTypeName;
}

void PetPersonalDate::Read(Lines& lines) {
    for (int left = ReadCount(lines); left > 0; --left) {
        Line line = NextLine(lines);
        PersonalDate& breed = m_PersonalDates.emplace_back();
        breed.JPTypeName = line.ReadColumnString();
        breed.ENTypeName = line.ReadColumnString();
        // Only an exact "猫" makes a cat; any other text counts as a dog.
        breed.isCat = line.ReadColumnString() == "猫";
        breed.m_Value = line.ReadColumnInt32();
        breed.m_ValueLead = line.ReadColumnInt32();
        // All the game scales come before the shadow scales, one column per growth stage, so
        // changing kGrowthStages changes the width of the row.
        for (float& scale : breed.m_MiniGameScale) scale = line.ReadColumnFloat32();
        for (float& scale : breed.m_ShadowScale) scale = line.ReadColumnFloat32();
        // The table gives the distance towards the camera.
        breed.m_DishOffSetPos = {line.ReadColumnFloat32(), line.ReadColumnFloat32(), -line.ReadColumnFloat32()};
        breed.m_DishScale = line.ReadColumnFloat32();
        breed.m_WalkSpeed = line.ReadColumnFloat32();
        ++(breed.isCat ? m_CatSum : m_DogSum);
    }
}

}  // namespace fluffin
