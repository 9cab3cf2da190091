#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace fluffin {

/// Owns every object and calls the components back. The host drives it; game code has no need of it.
class Scene {
public:
    /// The objects without a parent, oldest first.
    static const std::vector<Object*>& Roots();
    static size_t ObjectCount();
    /// How many frames have begun.
    static int64_t FrameCount();
    /// The fewest frames that last so long.
    static int64_t FramesIn(float seconds);

    /// Steps 2 to 7 of a frame, as docs/architecture.md numbers them, but for the drawing itself.
    static void RunFrame();
    static void Pause(bool isPaused);
    static void Quit();
    /// Destroys everything at once.
    static void Clear();

    // Building a tree that wakes only when it is whole.

    static Object& NewDormant(std::string name, Object* parent);
    /// Null when no class has that name.
    static std::unique_ptr<Component> NewComponent(std::string_view className);
    static Component& Attach(Object& owner, std::unique_ptr<Component> component);
    static void Load(Component& component, const Value& values);
    static void FinishLoading(Component& component) { component.OnLoaded(); }
    static void SetActiveWhenWoken(Object& object, bool isActive) { object.m_isActiveSelf = isActive; }
    /// Brings a tree's active flags up to date and runs the callbacks that follow from them.
    static void Wake(Object& object);
    static void DestroyNow(Object& object);

    enum class Touch { eContact, eTriggerEnter, eTriggerStay };
    /// Tells the components of `receiver` about a collider that touches it.
    static void Notify(Object& receiver, Touch touch, Collider& other);

private:
    friend class Object;
    friend class Component;

    template <class Function>
    static void Call(Component& component, const Function& function);
    template <class Function>
    static void CallAll(const Function& callback);
    static void RunStarts();
    static void RunPhysics();
    static void RunUpdates();
    static void RunTasks(Task::Moment moment);
    static void RunDestroys();

    static void Refresh(Component& component);
    static void UpdateActiveFlags(Object& object, std::vector<Ref<Component>>& changed);
    static void Link(Object& object, Object* parent);
    static void Unlink(Object& object);
    static void Delete(Object& object);
    static void ScheduleDestroy(Object& object, float seconds);
    static void AddTask(Component& owner, Task task);
    static void StopTasks(Component& owner);

    static Ref<Object> Clone(const Object& original);
    static Object& CopyTree(const Object& original, Object* parent, CloneMap& twins);
};

}  // namespace fluffin
