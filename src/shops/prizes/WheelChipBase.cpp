/*
 * Dresses one slice of the wheel for its prize, with a colour and the matching picture.
 */
#include "shops/prizes/WheelChipBase.h"

#include "shops/prizes/PrizeIcons.h"
#include "shops/prizes/WheelLottery.h"

namespace fluffin {

REGISTER_COMPONENT(WheelChipBase);

void WheelChipBase::Bind(Fields& fields) {
    BIND(m_Chip, m_ItemLead, m_ItemIcons);
}

void WheelChipBase::Show(const WheelPrize& prize, int colorFrame) {
    m_Chip->SetFrame(colorFrame);
    m_ItemLead->SetVisible(prize.isLead());
    // Called for a lead too: its type eMax should match no icon, which hides them all.
    ShowItemIcon(m_ItemIcons, prize.ItemType(), prize.m_ItemIndex);
}

}  // namespace fluffin
