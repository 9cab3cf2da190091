/*
 * Binds the medal's sprites and keeps its back flash cycling, with m_ProductCount as the running
 * tick count.
 */
#include "shops/prizes/FishingEmblem.h"

#include "shops/prizes/Flash.h"

namespace fluffin {

REGISTER_COMPONENT(FishingEmblem);

void FishingEmblem::Bind(Fields& fields) {
    BIND(m_Emblem, m_BackFlashEffect, m_EmblemText);
}

void FishingEmblem::OnUpdate() {
    AnimateFlash(m_BackFlashEffect, m_ProductCount);
}

}  // namespace fluffin
