#pragma once

#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"
#include "hud/prizes/SparklingReward.h"
#include "talk/PresentItems.h"

namespace fluffin {

/// A box out of which items fly to the buttons of their kinds. The caller has given the items already.
class PresentBonus : public SparklingReward {
public:
    /// Throws the items of a present.
    void SetTargetPositionAndItemType(Vec2 foodPos, Vec2 toysPos, Vec2 bathPos, Vec2 drugPos,
                                      CalenderEvent::eGET_ITEM_ID kind, bool isCat);
    /// Throws one item out of a box at `position`.
    void SetTargetPositionAndItemType(Vec2 foodPos, Vec2 toysPos, Vec2 bathPos, Vec2 drugPos, Consts::eItemTypes type,
                                      int code, int depth, Vec2 position);
    bool isEndAnimation() const { return m_Seq == Step::eFinished; }

private:
    enum class Step { eStart = 0, eThrowing = 10, eClosing = 210, eFinished = 220 };

    template <class T>
    using ByItemType = std::array<T, ToInt(Consts::eItemTypes::eMax)>;

    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void Open(const std::vector<PresentItem>& items, const ByItemType<Vec2>& targets);
    void WaitForItems();

    Ref<Sprite> m_BoxSprite;
    ByItemType<Ref<Sprite>> m_ItemModels;
    std::vector<Ref<Sprite>> m_ThrowList;
    Step m_Seq = Step::eStart;
    float m_EmitAutoStopCount = 0;
};

}  // namespace fluffin
