#pragma once

#include "platform/Host.h"

namespace fluffin {

class ParticleEmitter;

/// The water of the shower, which runs from its creation.
class Shawors : public Component {
public:
    /// Turns the water off. The shower destroys itself once the last drops have fallen.
    void SetStop();

private:
    void Bind(Fields& fields) override;

    Ref<ParticleEmitter> m_Water;
};

}  // namespace fluffin
