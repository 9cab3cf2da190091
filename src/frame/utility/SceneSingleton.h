#pragma once

#include "platform/core/TypeName.h"
#include "platform/scene/Scene.h"

namespace fluffin {

/// The base of a component that is found in the scene, or else made, on first use. Once one has been destroyed the
/// game is taken to be ending, and none is given any more.
template <class T>
class SceneSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (s_isQuitting) return {};
        if (s_Instance) return s_Instance;

        for (const Object* root : Scene::Roots()) {
            s_Instance = root->GetBelow<T>();
            if (s_Instance) return s_Instance;
        }
        s_Instance = Object::Create("(singleton) " + TypeName(typeid(T)))->template Add<T>();
        return s_Instance;
    }

protected:
    void OnDestroy() override { s_isQuitting = true; }

private:
    static inline Ref<T> s_Instance;
    static inline bool s_isQuitting = false;
};

}  // namespace fluffin
