#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Task.h"

namespace fluffin {

class Collider;
class Fields;

/// Behaviour or a picture on an object. Callbacks come only while the object is active and the component enabled.
class Component : public Entity {
public:
    ~Component() override;

    /// Throws for a component that was constructed by itself, outside the scene.
    Object& Owner() const;
    /// Another component of the same object, or none.
    template <class T>
    Ref<T> Get() const {
        return Owner().Get<T>();
    }

    bool isActive() const { return Owner().isActive(); }
    /// Switches the whole object.
    void SetActive(bool isActive) { Owner().SetActive(isActive); }
    /// Destroys the whole object.
    void Destroy() { Owner().Destroy(); }

    bool isEnabled() const { return m_isEnabled; }
    /// Switches this component alone.
    void SetEnabled(bool isEnabled);
    /// Enabled, on an active object.
    bool isLive() const { return m_isLive; }

    /// Runs the task up to its first wait, and on from there until it ends or the object is destroyed.
    void StartTask(Task task);
    void StopTasks();

    /// The name of its class.
    std::string ClassName() const;

protected:
    /// Lists the fields that templates set and clones copy; see `BIND`.
    virtual void Bind(Fields&) {}
    /// The template's fields are set, also on an inactive object. Throws if they make no sense together.
    virtual void OnLoaded() {}

    /// Once, when the object is first active; children come before their parents.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// The immediate-mode pass; see `Gui`.
    virtual void OnGui() {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// A solid collider of this object began to touch another.
    virtual void OnContact(Collider& /*other*/) {}
    /// A collider of this object began to overlap another, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later physics step of that overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}

    /// For the host's own moving parts, between the updates and the late updates.
    virtual void OnAnimate() {}
    /// True puts this component's update before all others.
    virtual bool isUpdatedFirst() const { return false; }

private:
    friend class Object;
    friend class Scene;

    Object* m_Owner = nullptr;
    bool m_isEnabled = true;
    bool m_isLive = false;
    bool m_isCreated = false;
    bool m_isStarted = false;
};

/// Clones the object of `original`, and gives the clone's component of the same type.
template <class T>
Ref<T> Clone(const Ref<T>& original) {
    if constexpr (std::same_as<T, Object>) {
        return original->Clone();
    } else {
        return original->Owner().Clone()->template Get<T>();
    }
}

/// `Clone`, then under `parent` and active: the way to use an inactive original kept in a template.
template <class T>
Ref<T> Spawn(const Ref<T>& original, Ref<Object> parent) {
    const Ref<T> clone = Clone(original);
    if constexpr (std::same_as<T, Object>) {
        clone->SetParent(parent);
    } else {
        clone->Owner().SetParent(parent);
    }
    clone->SetActive(true);
    return clone;
}

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(const char* name, const std::type_info& type, ComponentFactory factory);

/// Lets templates name the class and lets it be cloned. Goes in its .cpp file, inside the namespace.
#define REGISTER_COMPONENT(Class)                                               \
    [[maybe_unused]] static const bool isRegistered##Class = RegisterComponent( \
        #Class, typeid(Class), []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })

}  // namespace fluffin
