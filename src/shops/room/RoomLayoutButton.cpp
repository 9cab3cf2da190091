/*
 * Shows one piece of furniture in a list and turns touches into chosen, locked or nothing.
 * SetPiece fills it, and SetLockMode then changes how touches, tints and the mark behave for good.
 */
#include "shops/room/RoomLayoutButton.h"

#include "frame/Controls.h"
#include "frame/consts/Screen.h"
#include "frame/data/FurnitureDate.h"

namespace fluffin {
namespace {

constexpr int kLockFrame = 3;

}  // namespace

REGISTER_COMPONENT(RoomLayoutButton);

void RoomLayoutButton::Bind(Fields& fields) {
    BIND(m_RayoutButton, m_RayoutButtonText, m_FurnitureImage, m_FurnitureCheckMark, m_FunitureCategoryText);
}

void RoomLayoutButton::SetPiece(const FurnitureInfo& piece, const FurnitureInfo& look) {
    // The id and the point come from the piece, so those are what gets saved, while model, name
    // and picture come from the look.
    m_PieceId = piece.m_ID;
    m_LayoutPointNum = piece.m_LayoutPoint;
    m_ModelPath = look.m_ModelPath;
    m_RayoutButtonText->SetText(look.Name());
    m_FurnitureImage->SetFrame(look.m_SortID);
    Owner().SetName(fmt::format("Piece{}", piece.m_ID));
}

void RoomLayoutButton::SetLockMode() {
    isLock = true;
    m_RayoutButton->SetTint(Consts::DONT_TOUCH_COLOR);
    m_FurnitureImage->SetTint(Consts::DONT_TOUCH_COLOR);
    // The lock takes the place of the check mark, and SetCheckMarkVisible keeps it in view from
    // here on.
    m_FurnitureCheckMark->SetFrame(kLockFrame);
    m_FurnitureCheckMark->SetVisible(true);
}

RoomLayoutButton::Touch RoomLayoutButton::TouchButton() {
    if (!isLock) return TintButton(m_RayoutButton) ? Touch::eChosen : Touch::eNone;
    if (!isReleasedOver(m_RayoutButton)) return Touch::eNone;
    PlaySe(kSoundNo);
    return Touch::eLocked;
}

void RoomLayoutButton::DefaultColorButton() {
    // A locked button must keep the tint that SetLockMode gave it.
    if (!isLock) SetButtonTint(m_RayoutButton, Consts::DEFAULT_COLOR);
}

}  // namespace fluffin
