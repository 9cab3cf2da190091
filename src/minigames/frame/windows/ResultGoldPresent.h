#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A coin with a glowing text that fades in. The result window carries one, and keeps it hidden.
class ResultGoldPresent : public Component {
public:
    void SetVisible(bool isVisible);
    bool CheckVis() const { return m_Text->isVisible(); }
    /// Starts the fade from nothing.
    void AlphaAnimeStart() { SetAlpha(0); }

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void SetAlpha(float alpha);

    Ref<Sprite> m_Gold;
    Ref<TextSprite> m_Text;  ///< Carries an `OrangeFlash`.
    float m_AlphaCount = 1;
};

}  // namespace fluffin
