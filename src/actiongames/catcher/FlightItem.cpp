/*
 * Moves a toy and its shadow as a pair that is reused from throw to throw. SetReInitlize gives the
 * pair its kind, place and speed, and Fly then carries it on frame by frame.
 */
#include "actiongames/catcher/FlightItem.h"

namespace fluffin {
namespace {

constexpr float kDegreesPerFrame = 10;
constexpr Vec2 kShadowSize{44.8f};
constexpr Vec2 kShadowOffset{0, -20};

}  // namespace

FlightItem::FlightItem(Ref<Sprite> toy, Ref<Sprite> shadow) : m_FlightItem(toy), m_FlightItemShadow(shadow) {
    shadow->SetSize(kShadowSize);
    shadow->SetDepth(toy->Depth() + 1);
    SetVisible(false);
}

void FlightItem::SetReInitlize(const ToyThrow& toyThrow) {
    ItemNum = toyThrow.toy;
    Velocity = toyThrow.velocity;
    m_FlightItem->SetFrame(ItemNum);
    m_FlightItem->SetPosition(toyThrow.position);
    m_FlightItemShadow->SetFrame(FrameOfToy(ItemNum, eShadow1));
    // The shadow still lies where its last flight left it; the next Fly brings it to the toy.
    SetVisible(true);
}

void FlightItem::Fly() {
    m_FlightItem->SetRotation(m_FlightItem->Rotation() + kDegreesPerFrame);
    m_FlightItem->Move(Velocity);
    // Copied after the toy has turned and moved, so the shadow doesn't lag a frame behind.
    m_FlightItemShadow->SetRotation(m_FlightItem->Rotation());
    m_FlightItemShadow->SetPosition(Position() + kShadowOffset);
}

void FlightItem::SetVisible(bool isVisible) {
    m_FlightItem->SetVisible(isVisible);
    m_FlightItemShadow->SetVisible(isVisible);
}

void FlightItem::Destroy() {
    m_FlightItem.Destroy();
    m_FlightItemShadow.Destroy();
}

}  // namespace fluffin
