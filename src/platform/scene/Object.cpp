/*
 * Keeps the nodes of the scene tree: their links, their lookup by name or path, and their
 * placement. Only the local placement is stored for good; world values are derived from it and the
 * parents on demand and cached. Setters for world values convert into the parent's space and end
 * in the local setters, which mark the caches of the object and its descendants stale. Creation,
 * activity and destruction are handed to Scene, which runs the component callbacks.
 */
#include "platform/scene/Object.h"

#include <stdexcept>

#include "platform/scene/Scene.h"

namespace fluffin {
namespace {

constexpr std::pair<std::string_view, int> kLayerNames[] = {{"ui", Layer::kUi},
                                                            {"backdrop", Layer::kBackdrop},
                                                            {"model", Layer::kModel},
                                                            {"overlay", Layer::kOverlay},
                                                            {"canvas", Layer::kCanvas}};

/// A scale to divide by: a collapsed axis counts as unscaled.
Vec3 Divisor(Vec3 scale) {
    // The choice is made for each axis: (2, 0, 1) becomes (2, 1, 1).
    return glm::mix(scale, Vec3(1), glm::lessThan(glm::abs(scale), Vec3(1e-6f)));
}

Vec3 WithinOneTurn(Vec3 degrees) {
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

// Tests an object before its children, and its whole subtree before its next sibling. A test that
// returns false throughout turns the search into a visit of all descendants, which Descendants and
// ComponentsBelow use.
template <class Test>
Object* FirstBelow(const std::vector<Object*>& objects, const Test& test) {
    for (Object* object : objects) {
        if (test(*object)) return object;
        if (Object* found = FirstBelow(object->Children(), test)) return found;
    }
    return nullptr;
}

}  // namespace

std::optional<int> Layer::FromName(std::string_view name) {
    for (const auto& [known, layer] : kLayerNames) {
        if (known == name) return layer;
    }
    return std::nullopt;
}

Object::Object(std::string name) : m_Name(std::move(name)) {}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& object = Scene::NewDormant(std::move(name), parent.Get());
    // The new object starts with m_isActive false; Wake derives the flag from the parent, so a
    // child of an inactive object stays inactive.
    Scene::Wake(object);
    return object;
}

Ref<Object> Object::FindInScene(std::string_view name) {
    return FirstBelow(Scene::Roots(), [&](const Object& object) { return object.m_isActive && object.m_Name == name; });
}

Ref<Object> Object::Clone() const {
    return Scene::Clone(*this);
}

void Object::Destroy() {
    Scene::ScheduleDestroy(*this, 0);
}

void Object::DestroyAfter(float seconds) {
    Scene::ScheduleDestroy(*this, seconds);
}

void Object::SetLayerRecursively(int layer) {
    m_Layer = layer;
    for (Object* child : m_Children) child->SetLayerRecursively(layer);
}

void Object::SetActive(bool isActive) {
    if (m_isActiveSelf == isActive) return;
    m_isActiveSelf = isActive;
    // Below an inactive parent the effective flag does not change, so no callback runs until the
    // parent becomes active.
    Scene::Wake(*this);
}

void Object::SetParent(Ref<Object> parent) {
    if (parent.Get() == m_Parent) return;
    // Climbing from the new parent meets this object if it is that parent or lies above it.
    // Linking them would close a loop, and World would climb it without end.
    for (const Object* above = parent.Get(); above; above = above->m_Parent) {
        if (above == this) throw std::logic_error(m_Name + " cannot be its own descendant");
    }
    // A copy, not a reference: relinking marks the cache stale, and the setters below may refill
    // it relative to the new parent.
    const Placement world = World();
    const Vec3 angles = Angles();
    // A turn read back from a quaternion may come out as different numbers. If the angles were set
    // as numbers and the old parent was unturned, they are world angles already and are carried
    // over as they are.
    const bool hasExactAngles = m_LocalAngles && !isParentTurned();
    Scene::Unlink(*this);
    Scene::Link(*this, parent.Get());
    SetPosition(world.position);
    SetScale(world.scale);
    hasExactAngles ? SetAngles(angles) : SetRotation(world.rotation);
    Scene::Wake(*this);
}

Ref<Object> Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Without a slash the name is the whole path. For "Frame/Yes" this step looks for Frame and
    // passes "Yes" on to it; ".." on a root gives none.
    const Object* next = name == "." ? this : name == ".." ? m_Parent : nullptr;
    // A child whose name is really "." or ".." takes precedence, and among children of equal name
    // the first wins.
    if (const auto child = std::ranges::find(m_Children, name, &Object::m_Name); child != m_Children.end())
        next = *child;
    if (!next || slash == path.npos) return const_cast<Object*>(next);
    return next->Find(path.substr(slash + 1));
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
    return FirstBelow(m_Children, [&](const Object& object) { return object.m_Name == name; });
}

std::vector<Ref<Object>> Object::Descendants() const {
    std::vector<Ref<Object>> all;
    FirstBelow(m_Children, [&](Object& object) {
        all.emplace_back(object);
        return false;
    });
    return all;
}

void Object::Adopt(std::unique_ptr<Component> component) {
    // The component is attached before Refresh runs its callbacks, so they already find it on its
    // owner.
    Scene::Refresh(Scene::Attach(*this, std::move(component)));
}

std::vector<Component*> Object::ComponentsBelow() const {
    std::vector<Component*> all;
    const auto collect = [&](const Object& object) {
        for (const auto& component : object.m_Components) all.push_back(component.get());
        return false;
    };
    collect(*this);
    FirstBelow(m_Children, collect);
    return all;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

void Object::SetLocalPosition(Vec3 position) {
    m_Local.position = position;
    Moved();
}

void Object::SetRotation(Quat rotation) {
    // The world rotation is parent times local, so the local one is the parent's inverse times the
    // world's. For a unit quaternion the conjugate is that inverse.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

void Object::SetLocalRotation(Quat rotation) {
    // Conjugates stand in for inverses elsewhere, which holds only at unit length. The angles set
    // earlier no longer describe this rotation, so they are dropped.
    m_Local.rotation = glm::normalize(rotation);
    m_LocalAngles.reset();
    Moved();
}

Vec3 Object::Angles() const {
    return isParentTurned() ? ToEuler(Rotation()) : LocalAngles();
}

void Object::SetAngles(Vec3 degrees) {
    isParentTurned() ? SetRotation(FromEuler(degrees)) : SetLocalAngles(degrees);
}

Vec3 Object::LocalAngles() const {
    return m_LocalAngles ? *m_LocalAngles : ToEuler(m_Local.rotation);
}

void Object::SetLocalAngles(Vec3 degrees) {
    // The angles are kept beside the quaternion so that reading returns the numbers set, within
    // one turn: 370 is stored as 10.
    m_LocalAngles = WithinOneTurn(degrees);
    m_Local.rotation = FromEuler(*m_LocalAngles);
    Moved();
}

void Object::SetScale(Vec3 scale) {
    // A world scale of 6 below a parent of 2 is stored as 3. Below an axis collapsed to 0 it is
    // stored as 6 and takes effect when the parent opens to 1.
    SetLocalScale(m_Parent ? scale / Divisor(m_Parent->Scale()) : scale);
}

void Object::SetLocalScale(Vec3 scale) {
    m_Local.scale = scale;
    Moved();
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    const Placement& world = World();
    return world.position + world.rotation * (world.scale * localPoint);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Placement& world = World();
    // Undoes ToWorld in reverse order: move, rotation, scale. Unrotated, with the origin at 4 and
    // a scale of 2, world 10 gives (10 - 4) / 2 = 3.
    return glm::conjugate(world.rotation) * (worldPoint - world.position) / Divisor(world.scale);
}

const Mat4& Object::WorldMatrix() const {
    if (!m_isMatrixStale) return m_WorldMatrix;
    Mat4 local = glm::mat4_cast(m_Local.rotation);
    // The first three columns are the rotated axes, so scaling the columns applies scale before
    // rotation, as ToWorld does.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_Local.scale[axis];
    local[3] = glm::vec4(m_Local.position, 1);
    // Multiplying whole matrices keeps the shear that a turned child gets below an unevenly scaled
    // parent; a Placement cannot express it.
    m_WorldMatrix = m_Parent ? m_Parent->WorldMatrix() * local : local;
    m_isMatrixStale = false;
    return m_WorldMatrix;
}

const Object::Placement& Object::World() const {
    if (!m_isWorldStale) return m_World;
    m_World = m_Local;
    if (m_Parent) {
        m_World = {m_Parent->ToWorld(m_Local.position), m_Parent->Rotation() * m_Local.rotation,
                   m_Parent->Scale() * m_Local.scale};
    }
    m_isWorldStale = false;
    return m_World;
}

bool Object::isParentTurned() const {
    return m_Parent && m_Parent->Rotation() != kNoRotation;
}

// Refilling a cache also refills the same cache of every parent, so a child can't be fresh where
// its parent is stale. That is why the walk may stop at an object with both flags set, but not at
// one with a single flag set.
void Object::Moved() {
    // Below an object that is wholly stale, everything is.
    if (m_isWorldStale && m_isMatrixStale) return;
    m_isWorldStale = m_isMatrixStale = true;
    for (Object* child : m_Children) child->Moved();
}

}  // namespace fluffin
