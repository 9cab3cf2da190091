/*
 * Gives the states a status bar whose touch queries answer -1 and whose setters change nothing.
 * What it does hold is two flags and two sprites bound from its template.
 */
#pragma once

#include "platform/Host.h"

namespace fluffin {

class PetModelManager;

/// The status bar.
class PlayerUI : public Component {
public:
    int TouchChargeButtons() { return -1; }
    int TouchCategoryButton() { return -1; }
    void SetPetModelManager(Ref<PetModelManager>) {}
    void SetAllVisible(bool) {}
    void SetHidePosition() {}
    void SetNormalPosition() {}
    void SetBottomUIHidePosition() {}
    void ThreeParamOnlyMode() {}
    void SetPopAction() {}
    void SetBottomUIPopAction() {}
    void SetCalcCoinUpdater(int) {}
    void SetDirectCoinTextUpdater(int) {}
    bool isCheatMode() const { return isCheat; }

    // Static, so `isCheatMode` answers the same for every instance.
    static inline bool isCheat = false;
    bool m_isDontTouchMode = false;
    Ref<Sprite> m_DummySprite;
    Ref<Sprite> m_CoinThrowTarget;

private:
    void Bind(Fields& fields) override { BIND(m_DummySprite, m_CoinThrowTarget); }
};

}  // namespace fluffin
