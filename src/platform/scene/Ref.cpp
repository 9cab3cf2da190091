/*
 * Gives each entity a slot in one global table and a generation, so that a reference can be tested
 * after its target is gone. Resolve finds the entity only while both numbers match.
 */
#include "platform/scene/Ref.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "platform/core/TypeName.h"

namespace fluffin {
namespace {

struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 1;
};

struct Table {
    // Slot 0 is not handed out. Its generation is 1 and that of an empty Id is 0, so an empty Id
    // resolves to null.
    std::vector<Slot> slots{1};
    std::vector<uint32_t> vacant;
};

/// Never destroyed, because static entities may go after it.
Table& TheTable() {
    static Table& table = *new Table;
    return table;
}

}  // namespace

Entity::Entity() {
    Table& table = TheTable();
    if (table.vacant.empty()) {
        table.vacant.push_back(table.slots.size());
        table.slots.emplace_back();
    }
    const uint32_t slot = table.vacant.back();
    table.vacant.pop_back();
    table.slots[slot].entity = this;
    m_EntityId = {slot, table.slots[slot].generation};
}

Entity::~Entity() {
    // Raising the generation outdates the Ids already handed out before the slot is offered again.
    TheTable().slots[m_EntityId.slot] = {nullptr, m_EntityId.generation + 1};
    TheTable().vacant.push_back(m_EntityId.slot);
}

Entity* Entity::Resolve(Id id) {
    const Slot& slot = TheTable().slots[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

void Entity::ThrowDead(const std::type_info& type) {
    throw std::logic_error(fmt::format("used a {} that is not there", TypeName(type)));
}

}  // namespace fluffin
