#include "platform/Host.h"

namespace fluffin {

/// Switches on, once, the pictures and texts below its object. Only templates refer to it.
class AllAtttach : public Component {
    void Bind(Fields& fields) override { BIND_OPTIONAL(isAttach); }

    void OnUpdate() override {
        if (!isAttach) return;
        for (const Ref<Object>& object : Owner().Descendants()) {
            const Ref<Sprite> sprite = object->Get<Sprite>();
            if (!sprite) continue;
            sprite->SetEnabled(true);
            Log::Line("obj.name = {}", object->Name());
        }
        isAttach = false;
        Log::Line("Complete");
    }

    bool isAttach = false;
};

REGISTER_COMPONENT(AllAtttach);

}  // namespace fluffin
