#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace fluffin {

class Component;

/// A camera draws the layers of its mask, 0 to 31. These have the same meaning throughout the game.
namespace Layer {
inline constexpr int kUi = 0;         ///< Sprites in front of the 3D view. Layers 2 to 19 are drawn with it.
inline constexpr int kBackdrop = 20;  ///< Sprites behind the 3D view.
inline constexpr int kModel = 21;     ///< The 3D view; every model starts here.
inline constexpr int kOverlay = 22;   ///< Sprites in front of all other cameras.
inline constexpr int kCanvas = 31;    ///< Drawn last, by the host itself, in virtual-screen units.

/// From "ui", "backdrop", "model", "overlay" or "canvas".
std::optional<int> FromName(std::string_view name);
}  // namespace Layer

/// A node of the scene: a placement, children and components. Positions, rotations and scales without "Local" in
/// their name are the world's. A scale is a factor: 1 is the size that the template gave.
class Object final : public Entity {
public:
    ~Object() override;

    /// A new empty object, active, at its parent's origin and on its parent's layer.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    /// The first active object of that name in the scene.
    static Ref<Object> FindInScene(std::string_view name);

    /// A copy of this object and its children, without a parent, at the same place in the world.
    /// Bound fields are copied; those that point into the original point into the copy.
    Ref<Object> Clone() const;
    /// Takes effect late in the frame, before drawing. Harmless twice.
    void Destroy();
    void DestroyAfter(float seconds);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int LayerNumber() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerRecursively(int layer);

    /// Its own switch.
    bool isActiveSelf() const { return m_isActiveSelf; }
    /// Its own switch and those of all its parents.
    bool isActive() const { return m_isActive; }
    void SetActive(bool isActive);

    Ref<Object> Parent() const { return m_Parent; }
    /// Keeps the placement in the world.
    void SetParent(Ref<Object> parent);
    const std::vector<Object*>& Children() const { return m_Children; }
    /// The descendant at a path of names such as "Frame/Yes", active or not.
    Ref<Object> Find(std::string_view path) const;
    /// The first descendant of that name at any depth.
    Ref<Object> FindDescendant(std::string_view name) const;
    /// Depth first, each parent before its children, without this object.
    std::vector<Ref<Object>> Descendants() const;

    /// Adds a component; on an active object its creation callback has run on return.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Adopt(std::move(component));
        return added;
    }
    /// Its first component of that type, or none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    /// The components of that type on it and on its descendants, active or not.
    template <class T>
    std::vector<Ref<T>> GetAllBelow() const {
        std::vector<Ref<T>> all;
        for (Component* component : ComponentsBelow()) {
            if (T* found = dynamic_cast<T*>(component)) all.emplace_back(found);
        }
        return all;
    }
    /// The first of `GetAllBelow`, or none.
    template <class T>
    Ref<T> GetBelow() const {
        const std::vector<Ref<T>> all = GetAllBelow<T>();
        return all.empty() ? Ref<T>() : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    Vec3 Position() const { return World().position; }
    void SetPosition(Vec3 position);
    /// Keeps z.
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Vec3 LocalPosition() const { return m_Local.position; }
    void SetLocalPosition(Vec3 position);

    Quat Rotation() const { return World().rotation; }
    void SetRotation(Quat rotation);
    Quat LocalRotation() const { return m_Local.rotation; }
    void SetLocalRotation(Quat rotation);
    /// Degrees in 0..360, exactly as set.
    Vec3 Angles() const;
    void SetAngles(Vec3 degrees);
    Vec3 LocalAngles() const;
    void SetLocalAngles(Vec3 degrees);
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    Vec3 Scale() const { return World().scale; }
    void SetScale(Vec3 scale);
    Vec3 LocalScale() const { return m_Local.scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 ToWorld(Vec3 localPoint) const;
    /// An axis that is scaled to 0 counts as unscaled, so what is placed in a closed window is right once it opens.
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Mat4& WorldMatrix() const;

private:
    friend class Scene;

    struct Placement {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    explicit Object(std::string name);

    void Adopt(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsBelow() const;
    const Placement& World() const;
    bool isParentTurned() const;
    void Moved();

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = Layer::kUi;
    bool m_isActiveSelf = true;
    bool m_isActive = false;
    Object* m_Parent = nullptr;
    std::vector<Object*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Placement m_Local;
    std::optional<Vec3> m_LocalAngles = Vec3(0);  ///< As set, until a quaternion replaces them.
    mutable Placement m_World;
    mutable Mat4 m_WorldMatrix{1};
    mutable bool m_isWorldStale = true;
    mutable bool m_isMatrixStale = true;
};

}  // namespace fluffin
