#include "platform/Host.h"

namespace fluffin {

/// Outlines the text sprite of its object. Only templates refer to it.
class AddOutLine : public Component {
    void Bind(Fields& fields) override { BIND_OPTIONAL(outlineColor, size); }
    void OnStart() override { Get<TextSprite>()->SetOutline(size, outlineColor); }

    Color outlineColor{0, 0, 0};
    float size = 0.1f;
};

REGISTER_COMPONENT(AddOutLine);

}  // namespace fluffin
