#pragma once

#include <string>
#include <string_view>

#include "platform/Host.h"

namespace fluffin {

/// Makes live objects from templates, which the host reads once and keeps. The caller destroys what it made.
/// A template of another kind gives none; a missing one throws with its path.
struct MainResourceManager {
    /// How windows and games are made: `CreateComponent<CommonWindow>("Main/Component/CommonWindow")`.
    template <class T>
    static Ref<T> CreateComponent(std::string_view path) {
        return Templates::Instantiate<T>(path);
    }
    static Ref<Object> CreateSceneObject(std::string_view path) { return Templates::Instantiate(path); }

    static Ref<Sprite> SpriteResouceLoadAndCreateSprite(std::string_view path) { return CreateComponent<Sprite>(path); }
    static Ref<TextSprite> TextResouceLoadAndCreateSprite(std::string_view path) {
        return CreateComponent<TextSprite>(path);
    }
    static Ref<AnimatedSprite> AnimationgResouceLoadAndCreateSprite(std::string_view path) {
        return CreateComponent<AnimatedSprite>(path);
    }
    static Ref<ClipSprite> ClipResouceLoadAndCreateSprite(std::string_view path) {
        return CreateComponent<ClipSprite>(path);
    }

    /// A new empty object with a `T`, for managers that need no template.
    template <class T>
    static Ref<T> CreateBehaviourObject(std::string name) {
        return Object::Create(std::move(name))->Add<T>();
    }
};

/// The body of a component's `GetInstance`: its one instance, made on an object of that name when there is none.
template <class T>
T& SceneInstance(const char* objectName) {
    static Ref<T> instance;
    if (!instance) instance = MainResourceManager::CreateBehaviourObject<T>(objectName);
    return *instance;
}

}  // namespace fluffin
