/*
 * Connects a component to its object and hands its tasks and changes of its enabled state to the
 * scene.
 */
#include "platform/scene/Component.h"

#include <stdexcept>

#include "platform/core/TypeName.h"
#include "platform/scene/Scene.h"

namespace fluffin {

Component::~Component() = default;

Object& Component::Owner() const {
    if (!m_Owner) throw std::logic_error(ClassName() + " is on no object");
    return *m_Owner;
}

void Component::SetEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    // Without an owner only the flag is kept, since there is no object to be live on.
    if (m_Owner) Scene::Refresh(*this);
}

void Component::StartTask(Task task) {
    Scene::AddTask(*this, std::move(task));
}

void Component::StopTasks() {
    Scene::StopTasks(*this);
}

std::string Component::ClassName() const {
    return TypeName(typeid(*this));
}

}  // namespace fluffin
