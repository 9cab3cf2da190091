#pragma once

#include "platform/Host.h"

namespace fluffin {

/// A pocket. Its object's scale is its diameter.
class BilliardHole : public Component {
public:
    Vec2 Position() const { return Owner().Position(); }

private:
    void OnTriggerEnter(Collider& other) override { Swallow(other); }
    void OnTriggerStay(Collider& other) override { Swallow(other); }

    void Swallow(const Collider& collider) const;
};

}  // namespace fluffin
