#pragma once

#include "actiongames/cups/CupMove.h"
#include "platform/Host.h"

namespace fluffin {

/// A cup and its shadow, which stays on the floor while the cup is only lifted.
class MyCup {
public:
    MyCup(Ref<Sprite> cup, Ref<Sprite> shadow) : m_Cup(cup), m_CupShadow(shadow) {}

    Sprite& Cup() const { return *m_Cup; }
    Sprite& Shadow() const { return *m_CupShadow; }
    void SetVisible(bool isVisible);
    /// Puts it down there, at rest.
    void SetCupPosition(Vec2 position);

    void StartMove(CupMove::Kind kind, Vec2 target) { m_Move = CupMove{kind, m_Cup->Position(), target}; }
    bool CheckEndProduct() const { return !m_Move; }
    void ExecUpdate();

private:
    Ref<Sprite> m_Cup, m_CupShadow;
    std::optional<CupMove> m_Move;
};

}  // namespace fluffin
