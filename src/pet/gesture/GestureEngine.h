#pragma once

#include "pet/gesture/GestureStroke.h"
#include "platform/scene/Component.h"

namespace fluffin {

/// Follows one finger, and judges its stroke when it lifts.
class GestureEngine : public Component {
public:
    using eJUDGE = fluffin::eJUDGE;
    enum class eFINGER { eFINGER_ONE_POINT, eFINGER_TWO_POINT };

    void ResetJudge();

    /// It lasts for a second after the release.
    eJUDGE m_judgement = eJUDGE::eNONE;

private:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    eFINGER m_FingerMode = eFINGER::eFINGER_ONE_POINT;
    GestureStroke m_Stroke;
    float m_MemorysCount = 0;
};

}  // namespace fluffin
