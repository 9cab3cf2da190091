#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace fluffin {

/// Whatever a `Ref` can point at: objects and components.
class Entity {
public:
    /// Never reused, so a stale one finds nothing.
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;
        bool operator==(const Id&) const = default;
    };

    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Id EntityId() const { return m_EntityId; }
    /// Null once the entity is gone.
    static Entity* Resolve(Id id);
    [[noreturn]] static void ThrowDead(const std::type_info& type);

private:
    Id m_EntityId;
};

/// A reference that reads as none once its target is gone. Using it then throws.
/// `T` may be only declared where a `Ref<T>` is stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Id(target ? target->EntityId() : Entity::Id{}) {}
    Ref(T& target) : m_Id(target.EntityId()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : m_Id(other.Id()) {}

    explicit operator bool() const { return Entity::Resolve(m_Id) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) Entity::ThrowDead(typeid(T));
        return *target;
    }
    /// Null when there is no target.
    T* Get() const { return static_cast<T*>(Entity::Resolve(m_Id)); }

    /// None unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Destroys the target's object, if there is one, and forgets it.
    void Destroy() {
        if (T* target = Get()) target->Destroy();
        m_Id = {};
    }

    Entity::Id Id() const { return m_Id; }
    bool operator==(const Ref& other) const { return Entity::Resolve(m_Id) == Entity::Resolve(other.m_Id); }

private:
    Entity::Id m_Id;
};

/// Destroys the object of each `Ref` in a list, and empties the list.
template <class List>
void DestroyAll(List& refs) {
    for (auto& ref : refs) ref.Destroy();
    refs.clear();
}

}  // namespace fluffin
