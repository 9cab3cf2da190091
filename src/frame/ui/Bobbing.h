#pragma once

#include "platform/Host.h"

namespace fluffin {

/// Keeps a picture gently alive: it floats, sways and breathes about the place that its template gave it.
class Bobbing : public Component {
private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    float m_Seconds = 2;  ///< For one swing there and back.
    float m_Phase = 0;    ///< How far into its swing it starts, from 0 to 1.
    float m_Rise = 0;     ///< In units, up and down.
    float m_Sway = 0;     ///< In degrees, to either side.
    float m_Breath = 0;   ///< As a share of its height.
    Vec3 m_Home{0};
};

}  // namespace fluffin
