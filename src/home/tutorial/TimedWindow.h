#pragma once

#include "platform/Host.h"

namespace fluffin {

/// Grows its sprite open, or shrinks it shut, in five ticks. It starts shut.
class TimedWindow : public Component {
public:
    /// One frame of opening; true once it is open.
    bool Open();
    /// One frame of closing; true once it is shut.
    bool Close();

private:
    void OnCreate() override { Resize(0); }
    void Resize(float rate);

    float m_Rate = 0;
};

}  // namespace fluffin
