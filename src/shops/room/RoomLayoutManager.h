#pragma once

#include <array>

#include "pet/manager/RoomFurniture.h"
#include "platform/Host.h"

namespace fluffin {

/// The pet's room: a piece of furniture on each layout point, and the sky behind the window.
class RoomLayoutManager : public RoomFurniture {
public:
    enum class eFurnitureIndex { eStyle, eCarpet, eTana, eCarten, eSofa, ePlant, eMax };

    /// An id outside the table gives the nearest piece.
    void ChangeTheFuniture(int layoutPointNum, int id);
    /// The new model is shown, even while the others are hidden. One that does not load leaves the point empty.
    void i_ChangeFunitre(int layoutPoint, std::string_view modelPath);
    /// While a special release runs, the pieces of the first series take on its look.
    void CheckSpecialFunitures();
    void SetObjectVisible(bool isVisible) override;

    Ref<Object> ModelAt(int layoutPoint) const { return FN.at(layoutPoint); }

private:
    void OnCreate() override;

    std::array<Ref<Object>, static_cast<int>(eFurnitureIndex::eMax)> FN;
    Ref<Object> m_SkyModel;
};

}  // namespace fluffin
