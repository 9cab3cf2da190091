/*
 * Maps names and types to component factories, and uses them to clone whole object trees. Clone
 * first builds every object with fresh components and records in a map which copy stands for which
 * original. Only then does it carry the fields over, since CopyFrom is given the complete map, and
 * at the end it lets the components load and wakes the copy.
 */
#include <map>
#include <stdexcept>
#include <typeindex>

#include "platform/scene/Scene.h"

namespace fluffin {
namespace {

struct Registry {
    std::map<std::string, ComponentFactory, std::less<>> byName;
    std::unordered_map<std::type_index, ComponentFactory> byType;
};

// Registrations run while static variables of other source files are initialised, in no fixed
// order, so the registry is created by the first call.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool RegisterComponent(const char* name, const std::type_info& type, ComponentFactory factory) {
    TheRegistry().byName[name] = factory;
    TheRegistry().byType[type] = factory;
    return true;
}

std::unique_ptr<Component> Scene::NewComponent(std::string_view className) {
    const auto entry = TheRegistry().byName.find(className);
    return entry == TheRegistry().byName.end() ? nullptr : entry->second();
}

Ref<Object> Scene::Clone(const Object& original) {
    const std::vector<Component*> components = original.ComponentsBelow();
    // Checked before anything is made, so a missing registration throws without leaving half a
    // clone in the scene.
    for (const Component* component : components) {
        if (!TheRegistry().byType.contains(typeid(*component))) {
            throw std::logic_error(component->ClassName() + " must be registered to be cloned");
        }
    }

    CloneMap twins;
    Object& clone = CopyTree(original, nullptr, twins);
    // The clone has no parent, so the world placement of the original becomes its local one.
    // Angles that were relative to a turned parent would not fit it and are dropped.
    clone.m_Local = original.World();
    if (original.isParentTurned()) clone.m_LocalAngles.reset();

    for (Component* component : components) {
        Fields from;
        Fields to;
        component->Bind(from);
        static_cast<Component*>(twins.at(component))->Bind(to);
        to.CopyFrom(from, twins);
    }
    // Waits until all fields are copied. Data that Bind does not list, such as collider outlines,
    // is derived again here.
    for (Component* component : clone.ComponentsBelow()) component->OnLoaded();
    Wake(clone);
    return clone;
}

Object& Scene::CopyTree(const Object& original, Object* parent, CloneMap& twins) {
    Object& copy = NewDormant(original.m_Name, parent);
    copy.m_Tag = original.m_Tag;
    copy.m_Layer = original.m_Layer;
    copy.m_isActiveSelf = original.m_isActiveSelf;
    copy.m_Local = original.m_Local;
    copy.m_LocalAngles = original.m_LocalAngles;
    twins[&original] = &copy;
    for (const auto& component : original.m_Components) {
        const Component& source = *component;
        // Clone has already checked every type below the original, so the lookup finds its
        // factory.
        Component& twin = Attach(copy, TheRegistry().byType.at(typeid(source))());
        twin.m_isEnabled = source.m_isEnabled;
        twins[&source] = &twin;
    }
    for (const Object* child : original.m_Children) CopyTree(*child, &copy, twins);
    return copy;
}

}  // namespace fluffin
