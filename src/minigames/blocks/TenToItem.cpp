/*
 * Builds a piece from block sprites and moves it between the tray and the finger. Held, it is
 * moved by FollowObject, called each frame; let go, it flies home by itself in OnUpdate. The
 * blocks hang under one object, so position and scale apply to the whole piece.
 */
#include "minigames/blocks/TenToItem.h"

#include "minigames/blocks/BlockBoard.h"

namespace fluffin {
namespace {

constexpr float kCell = BlockBoard::PANEL_SIZE;
constexpr float FRAME_BASE_SIZE = 110;
constexpr float MOVE_SPEED = 1440;  // Units a second.
constexpr float kTrayScale = 0.5f;
constexpr float kGrowthPerFrame = 0.05f;
constexpr Vec2 kEntryOffset{0, -200};

}  // namespace

REGISTER_COMPONENT(TenToItem);

void TenToItem::InitializeItems(const PanelInfo& shape, Ref<Sprite> block, Vec2 home) {
    // Set before the loop, because Corner() reads the shape from m_info.
    m_info = shape;
    m_BasePosition = home;
    for (const glm::ivec2 cell : shape.Blocks()) {
        const Ref<Sprite> sprite = Spawn(block, Owner());
        sprite->SetFrame(shape.m_FrameIndex);
        sprite->SetDepth(block->Depth() - 1);
        sprite->SetLocalPosition(Corner() + kCell * Vec2(cell.x, -cell.y));
    }
    // Starts 200 units below its slot and uses the ordinary flight home to rise into it.
    Owner().SetPosition(home + kEntryOffset);
    BackDefaultPosition();
}

bool TenToItem::isTouchItem() const {
    // The touch area is a circle of radius 55 around the centre, whatever the shape. A piece in
    // flight can't be caught.
    return !m_isFlyingHome && glm::distance(Vec2(Owner().Position()), Input::Position()) <= FRAME_BASE_SIZE / 2;
}

void TenToItem::FollowObject() {
    // Puts the centre of the bottom row one cell above the finger, so that the finger doesn't
    // cover the piece.
    Owner().SetPosition(Input::Position() + Vec2(0, Corner().y + kCell));
    SetScale(MoveTowards(Owner().LocalScale().x, 1, kGrowthPerFrame));
}

void TenToItem::BackDefaultPosition() {
    SetScale(kTrayScale);
    m_isFlyingHome = true;
}

Vec2 TenToItem::GetFirstArrayPosition() const {
    return Vec2(Owner().Position()) + Corner();
}

void TenToItem::OnUpdate() {
    if (!m_isFlyingHome) return;
    const float step = MOVE_SPEED * kFrameTime;
    const Vec2 position = MoveTowards(Vec2(Owner().Position()), m_BasePosition, step);
    // Within one step of home the piece snaps to the exact spot and the flight ends.
    m_isFlyingHome = glm::distance(position, m_BasePosition) > step;
    Owner().SetPosition(m_isFlyingHome ? position : m_BasePosition);
}

Vec2 TenToItem::Corner() const {
    // Half the span between the outer cell centres, with y upwards: a piece 3 wide and 2 high
    // gives (-44, 22).
    return kCell / 2 * Vec2(1 - m_info.m_PanelWidth, m_info.Height() - 1);
}

void TenToItem::SetScale(float scale) {
    Owner().SetLocalScale({scale, scale, 1});
}

}  // namespace fluffin
