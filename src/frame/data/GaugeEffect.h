#pragma once

#include "frame/TextParser.h"

namespace fluffin {

/// What using an item or playing a game does to the pet's gauges.
struct GaugeEffect {
    void ReadEffect(TextParser::LineAccesser& line) {
        for (float* change : {&m_AddLove, &m_AddHappy, &m_AddHungry, &m_AddPurity, &m_AddHealth, &m_AddPhysical}) {
            *change = line.ReadColumnFloat32();
        }
    }

    float m_AddLove = 0;
    float m_AddHappy = 0;
    float m_AddHungry = 0;
    float m_AddPurity = 0;
    float m_AddHealth = 0;
    float m_AddPhysical = 0;
};

}  // namespace fluffin
