/*
 * Runs the frame and the life cycle of objects and components, all on one global world. RunFrame
 * calls starts, physics, updates, tasks, animation, destruction and GUI in a fixed order, because
 * later stages rely on what earlier ones settled. Wake and Refresh turn changes of activity into
 * creation, enable and disable callbacks. Callbacks may create or destroy components at nearly any
 * point, so lists hold Refs and are mostly walked by index or as a copy.
 */
#include "platform/scene/Scene.h"

#include <cmath>
#include <list>

#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/graphics/Gui.h"
#include "platform/physics/Physics.h"
#include "platform/sprites/Actions.h"

namespace fluffin {
namespace {

/// A frame is five of these and a physics step six, so the two never drift apart.
constexpr int kSlicesPerFrame = 5;
constexpr int kSlicesPerPhysicsStep = 6;

struct RunningTask {
    Ref<Component> owner;
    Task task;
    bool isOver = false;
};

struct PendingDestroy {
    Ref<Object> object;
    int64_t frame;
};

struct World {
    std::vector<Object*> roots;
    /// In creation order. A destroyed one leaves at the end of the frame.
    std::vector<Ref<Component>> components;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> updatedFirst;
    std::list<RunningTask> tasks;
    std::vector<PendingDestroy> destroys;
    size_t objectCount = 0;
    int64_t frame = 0;
    int physicsSlices = 0;
};

/// Never destroyed: what is left of the scene at exit goes with the process.
World& world = *new World;

}  // namespace

const std::vector<Object*>& Scene::Roots() {
    return world.roots;
}

size_t Scene::ObjectCount() {
    return world.objectCount;
}

int64_t Scene::FrameCount() {
    return world.frame;
}

int64_t Scene::FramesIn(float seconds) {
    constexpr float kRoundingSlack = 1e-3f;
    // Rounds up to whole frames. The slack keeps a rounding error from costing a frame: 3.0000002
    // gives 3, while 3.2 gives 4.
    return static_cast<int64_t>(std::ceil(seconds / kFrameTime - kRoundingSlack));
}

template <class Function>
void Scene::Call(Component& component, const Function& function) {
    Guarded([&] { return component.ClassName(); }, [&] { std::invoke(function, component); });
}

void Scene::RunFrame() {
    ++world.frame;
    RunStarts();
    RunPhysics();
    RunUpdates();
    RunTasks(Task::Moment::eAfterUpdate);
    ActionSet::AdvanceAll();
    CallAll(&Component::OnAnimate);
    // Components that came alive during updates, tasks or animation get OnStart here, before their
    // first OnLateUpdate.
    RunStarts();
    CallAll(&Component::OnLateUpdate);
    RunDestroys();
    Gui::Clear();
    CallAll([](Component& component) {
        // Resets the depth so that a component does not inherit what the one before it set.
        Gui::SetDepth(0);
        component.OnGui();
    });
    RunTasks(Task::Moment::eEndOfFrame);
}

template <class Function>
void Scene::CallAll(const Function& callback) {
    // By index, because a callback may create components.
    for (size_t i = 0; i < world.components.size(); ++i) {
        Component* component = world.components[i].Get();
        // The loop also reaches components created during the pass, but skips them until RunStarts
        // has started them.
        if (component && component->m_isLive && component->m_isStarted) Call(*component, callback);
    }
}

void Scene::RunStarts() {
    // Components that OnStart brings to life are appended and start in this same pass. One that is
    // not live now drops out, and Refresh queues it again when it next goes live; one queued twice
    // is caught by m_isStarted.
    for (size_t i = 0; i < world.unstarted.size(); ++i) {
        Component* component = world.unstarted[i].Get();
        if (!component || !component->m_isLive || component->m_isStarted) continue;
        component->m_isStarted = true;
        if (component->isUpdatedFirst()) world.updatedFirst.emplace_back(component);
        Call(*component, &Component::OnStart);
    }
    world.unstarted.clear();
}

void Scene::RunPhysics() {
    // From 0 the count goes to 5, which is no step, then 10, 9, 8, 7 and 6, each a step that takes
    // 6 off. Six frames thus make five steps, and the count is back at 0.
    world.physicsSlices += kSlicesPerFrame;
    if (world.physicsSlices < kSlicesPerPhysicsStep) return;
    world.physicsSlices -= kSlicesPerPhysicsStep;
    CallAll(&Component::OnFixedUpdate);
    Physics::Step();
}

void Scene::RunUpdates() {
    for (const Ref<Component>& component : world.updatedFirst) {
        if (component && component->m_isLive) Call(*component, &Component::OnUpdate);
    }
    CallAll([](Component& component) {
        if (!component.isUpdatedFirst()) component.OnUpdate();
    });
}

void Scene::AddTask(Component& owner, Task task) {
    // The tasks are in a std::list, so this reference stays valid when the first poll adds further
    // tasks.
    RunningTask& running = world.tasks.emplace_back(RunningTask{owner, std::move(task)});
    // Poll's result replaces this only if Poll returns; an exception leaves the task marked as
    // over.
    bool isOver = true;
    Call(owner, [&](Component&) { isOver = running.task.Poll(Task::Moment::eAfterUpdate); });
    // The poll may itself have called StopTasks for this owner, and a plain assignment would lose
    // that mark.
    running.isOver |= isOver;
}

void Scene::StopTasks(Component& owner) {
    // Tasks are marked, not erased, because the call may come from within a task that is being
    // polled. RunTasks removes them after its loop.
    for (RunningTask& running : world.tasks) running.isOver |= running.owner.Get() == &owner;
}

void Scene::RunTasks(Task::Moment moment) {
    for (RunningTask& running : world.tasks) {
        if (running.isOver || !running.owner) continue;
        // A task whose component is inactive stays in the list unpolled and continues once it is
        // active again. A component without an object skips this test.
        if (running.owner->m_Owner && !running.owner->isActive()) continue;
        bool isOver = true;
        Call(*running.owner, [&](Component&) { isOver = running.task.Poll(moment); });
        running.isOver |= isOver;
    }
    world.tasks.remove_if([](const RunningTask& running) { return running.isOver || !running.owner; });
}

void Scene::Pause(bool isPaused) {
    // The copy keeps the loop valid when callbacks add components, and the Refs in it read as none
    // for those destroyed on the way.
    for (const Ref<Component>& component : std::vector(world.components)) {
        if (component && component->m_isLive) Call(*component, [&](Component& c) { c.OnPause(isPaused); });
    }
}

void Scene::Quit() {
    for (const Ref<Component>& component : std::vector(world.components)) {
        if (component && component->m_isLive) Call(*component, &Component::OnQuit);
    }
}

void Scene::Notify(Object& receiver, Touch touch, Collider& other) {
    const auto callback = touch == Touch::eContact        ? &Component::OnContact
                          : touch == Touch::eTriggerEnter ? &Component::OnTriggerEnter
                                                          : &Component::OnTriggerStay;
    for (size_t i = 0; i < receiver.m_Components.size(); ++i) {
        Component& component = *receiver.m_Components[i];
        if (component.m_isLive) Call(component, [&](Component& c) { (c.*callback)(other); });
    }
}

void Scene::ScheduleDestroy(Object& object, float seconds) {
    world.destroys.push_back({object, world.frame + FramesIn(seconds)});
}

void Scene::RunDestroys() {
    // By index, because a destroy callback may destroy more.
    for (size_t i = 0; i < world.destroys.size(); ++i) {
        // A copy, because callbacks in DestroyNow may schedule more and so move the vector's
        // storage.
        const PendingDestroy pending = world.destroys[i];
        if (pending.object && pending.frame <= world.frame) DestroyNow(*pending.object);
    }
    std::erase_if(world.destroys, [](const PendingDestroy& pending) { return !pending.object; });
    std::erase_if(world.components, [](const Ref<Component>& component) { return !component; });
}

void Scene::DestroyNow(Object& object) {
    // Switching the object off first gives its live components OnDisable before OnDestroy, while
    // the whole subtree still exists.
    object.m_isActiveSelf = false;
    Wake(object);
    for (Component* component : object.ComponentsBelow()) {
        // A component whose object was never active had no OnCreate, so it gets no OnDestroy
        // either.
        if (component->m_isCreated) Call(*component, &Component::OnDestroy);
    }
    // A task's locals may still refer to its component.
    const std::vector<Component*> doomed = object.ComponentsBelow();
    // The list of components was gathered anew after the callbacks, since OnDestroy may have
    // changed the tree.
    world.tasks.remove_if([&](const RunningTask& running) { return std::ranges::count(doomed, running.owner.Get()); });
    Unlink(object);
    Delete(object);
}

void Scene::Delete(Object& object) {
    // Children are held by raw pointers, which the destructor does not delete, so the recursion
    // deletes them before their parent.
    for (Object* child : std::exchange(object.m_Children, {})) Delete(*child);
    --world.objectCount;
    delete &object;
}

void Scene::Clear() {
    while (!world.roots.empty()) DestroyNow(*world.roots.back());
    world = {};
}

// The object stays inactive until the caller wakes it, so components can be attached and loaded
// before their first callback.
Object& Scene::NewDormant(std::string name, Object* parent) {
    Object& object = *new Object(std::move(name));
    if (parent) object.m_Layer = parent->m_Layer;
    Link(object, parent);
    ++world.objectCount;
    return object;
}

void Scene::Link(Object& object, Object* parent) {
    object.m_Parent = parent;
    (parent ? parent->m_Children : world.roots).push_back(&object);
    object.Moved();
}

void Scene::Unlink(Object& object) {
    // m_Parent keeps its old value here, so the caller must go on to Link or Delete the object.
    std::erase(object.m_Parent ? object.m_Parent->m_Children : world.roots, &object);
}

Component& Scene::Attach(Object& owner, std::unique_ptr<Component> component) {
    component->m_Owner = &owner;
    // The Ref must be taken before the next line moves the pointer away.
    world.components.emplace_back(*component);
    return *owner.m_Components.emplace_back(std::move(component));
}

void Scene::Load(Component& component, const Value& values) {
    Fields fields;
    // Loading writes the flag without any callback; the change takes effect at the next Refresh.
    fields.Optional("enabled", component.m_isEnabled);
    component.Bind(fields);
    fields.Load(values, component.Owner());
}

void Scene::Wake(Object& object) {
    std::vector<Ref<Component>> changed;
    // The flags of the whole subtree are settled before the first callback, so callbacks see a
    // consistent tree. Refs are collected because one callback may destroy a component further
    // down the list.
    UpdateActiveFlags(object, changed);
    for (const Ref<Component>& component : changed) {
        if (component) Refresh(*component);
    }
}

void Scene::UpdateActiveFlags(Object& object, std::vector<Ref<Component>>& changed) {
    const bool isActive = object.m_isActiveSelf && (!object.m_Parent || object.m_Parent->m_isActive);
    // A child's flag depends on its own switch and on this flag, so no change here means none
    // below.
    if (object.m_isActive == isActive) return;
    object.m_isActive = isActive;
    // Children go before the object's own components, so their callbacks run first.
    for (Object* child : object.m_Children) UpdateActiveFlags(*child, changed);
    for (const auto& component : object.m_Components) changed.emplace_back(*component);
}

void Scene::Refresh(Component& component) {
    if (component.m_Owner->m_isActive && !component.m_isCreated) {
        // Set before the call, so that a callback which leads back here does not create the
        // component twice. Creation depends on the object's activity alone; a disabled component
        // is created too.
        component.m_isCreated = true;
        Call(component, &Component::OnCreate);
    }
    // Computed after OnCreate, which may have changed either flag.
    const bool isLive = component.m_Owner->m_isActive && component.m_isEnabled;
    if (component.m_isLive == isLive) return;
    component.m_isLive = isLive;
    if (isLive && !component.m_isStarted) world.unstarted.emplace_back(component);
    Call(component, isLive ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace fluffin
