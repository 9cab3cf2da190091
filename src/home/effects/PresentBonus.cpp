/*
 * Opens a box, throws items out of it one after another towards the target of their type, then
 * shrinks the box away. Both public overloads end in Open, which queues the whole flight of each
 * item as one action; OnUpdate then only watches for those actions to end. Open must come before
 * the throwing step first runs, because an empty throw list counts as finished and closes the box.
 */
#include "home/effects/PresentBonus.h"

#include <algorithm>

#include "frame/Controls.h"
#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"

namespace fluffin {
namespace {

constexpr float kSparkleTicksPerItem = 60;
constexpr float kItemDepthOffset = -10;

}  // namespace

REGISTER_COMPONENT(PresentBonus);

void PresentBonus::Bind(Fields& fields) {
    SparklingReward::Bind(fields);
    BIND(m_BoxSprite, m_ItemModels);
}

void PresentBonus::SetTargetPositionAndItemType(Vec2 foodPos, Vec2 toysPos, Vec2 bathPos, Vec2 drugPos,
                                                CalenderEvent::eGET_ITEM_ID kind, bool isCat) {
    // The targets are indexed by item type, in the order food, drug, toys, bath, which differs
    // from the order of the parameters.
    Open(PresentItems(kind, isCat), {foodPos, drugPos, toysPos, bathPos});
}

void PresentBonus::SetTargetPositionAndItemType(Vec2 foodPos, Vec2 toysPos, Vec2 bathPos, Vec2 drugPos,
                                                Consts::eItemTypes type, int code, int depth, Vec2 position) {
    m_BoxSprite->SetDepthWithChildren(depth);
    m_BoxSprite->SetPosition(position);
    m_ParticleStar->SetPosition(position);
    m_ParticleDust->SetPosition(position);
    // The models are placed before Open spawns the items from them.
    for (const Ref<Sprite>& model : m_ItemModels) {
        model->SetPosition(position);
        model->SetDepth(depth + kItemDepthOffset);
    }
    std::vector<PresentItem> items;
    // The type indexes both the models and the targets, so one outside the range is dropped; the
    // box then opens and closes with nothing thrown.
    if (ToInt(type) >= 0 && type < Consts::eItemTypes::eMax) items.push_back({type, code});
    Open(items, {foodPos, drugPos, toysPos, bathPos});
}

void PresentBonus::Open(const std::vector<PresentItem>& items, const ByItemType<Vec2>& targets) {
    Reveal(m_BoxSprite);
    for (const auto& [type, code] : items) {
        const Ref<Sprite> item = m_ThrowList.emplace_back(Spawn(m_ItemModels.at(ToInt(type)), Owner()));
        // Read before the size is set to zero, since the pop-in and pop-out need the full size.
        const Vec2 size = item->Size();
        // The list already holds this item, so the first waits 1 second, the second 2, the third
        // 3.
        const Action waitItsTurn = Action::Wait(m_ThrowList.size());
        item->SetFrame(code);
        item->SetSize(Vec2(0));
        item->Actions().Run("ALL_ACTION",
                            Action::Sequence({waitItsTurn, PopIn(size), FlyTo(targets.at(ToInt(type))), PopOut(size)}));
    }
    // Three items give 180 ticks of sparkle; none gives 0, which stops it on the first check.
    m_EmitAutoStopCount = kSparkleTicksPerItem * items.size();
    PlaySe("BIG_GET");
}

void PresentBonus::OnUpdate() {
    switch (m_Seq) {
    case Step::eStart:
        m_Seq = Step::eThrowing;
        break;
    case Step::eThrowing:
        WaitForItems();
        break;
    case Step::eClosing:
        if (!m_ParticleStar->isPlaying() && !m_BoxSprite->Actions().isRunning("SIZE_OUT")) m_Seq = Step::eFinished;
        break;
    case Step::eFinished:
        break;
    }
}

void PresentBonus::WaitForItems() {
    m_EmitAutoStopCount -= Ticks();
    if (m_EmitAutoStopCount <= 0) StopSparkling();
    if (std::ranges::any_of(m_ThrowList, [](Ref<Sprite> item) { return item->Actions().isAnyRunning(); })) return;

    m_BoxSprite->Actions().Run("SIZE_OUT", PopOut(m_BoxSprite->BaseSize()));
    m_Seq = Step::eClosing;
}

}  // namespace fluffin
