/*
 * Advances the 2D and 3D worlds by one step and reports what touched. All movement and searching
 * comes first and fills lists of pairs; the callbacks run afterwards, so they cannot disturb a
 * search. The trigger pairs of the previous step are remembered to tell an enter from a stay.
 */
#include "platform/physics/Physics.h"

#include <set>

#include "platform/physics/World2D.h"
#include "platform/scene/Scene.h"

namespace fluffin::Physics {
namespace {

using PairKey = std::array<uint32_t, 4>;

std::vector<Ref<Body3D>> bodies;
std::vector<Ref<Collider3D>> colliders;
std::set<PairKey> lastOverlaps;

template <class T>
bool isGone(const Ref<T>& component) {
    return !component || !component->isLive();
}

// Disabling a 3D component does not take it off its list; Step3D prunes it later. One that is
// switched off and on between two steps is therefore still listed, and without the erase it would
// be stepped twice.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& component) {
    std::erase_if(list, [&](const Ref<T>& listed) { return !listed || listed.Get() == &component; });
    list.emplace_back(component);
}

// Taking the smaller of both orders gives one key per pair: slots 7 and 3 yield the same key as 3
// and 7.
PairKey KeyOf(const Pair& pair) {
    const Entity::Id a = pair.a.Id();
    const Entity::Id b = pair.b.Id();
    return std::min(PairKey{a.slot, a.generation, b.slot, b.generation},
                    PairKey{b.slot, b.generation, a.slot, a.generation});
}

bool hasBody(const Collider3D& collider) {
    for (Ref<Object> object = collider.Owner(); object; object = object->Parent()) {
        if (object->Get<Body3D>()) return true;
    }
    return false;
}

void Step3D(std::vector<Pair>& overlaps) {
    std::erase_if(bodies, isGone<Body3D>);
    std::erase_if(colliders, isGone<Collider3D>);
    for (const Ref<Body3D>& body : bodies) body->Step();
    for (size_t i = 0; i < colliders.size(); ++i) {
        // Stopping below i visits each pair once and compares no collider with itself.
        for (size_t k = 0; k < i; ++k) {
            const Collider3D& a = *colliders[k];
            const Collider3D& b = *colliders[i];
            if ((a.isTrigger() || b.isTrigger()) && a.Overlaps(b) && (hasBody(a) || hasBody(b))) {
                overlaps.push_back({colliders[k], colliders[i]});
            }
        }
    }
}

void Tell(Collider& receiver, Scene::Touch touch, Collider& other) {
    Scene::Notify(receiver.Owner(), touch, other);
    const auto* flat = dynamic_cast<Collider2D*>(&receiver);
    const Ref<Body> body = flat ? flat->AttachedBody() : nullptr;
    // A body on a parent hears of it too; one on the same object was reached by the first call.
    if (body && &body->Owner() != &receiver.Owner()) Scene::Notify(body->Owner(), touch, other);
}

void TellBoth(const Pair& pair, Scene::Touch touch) {
    // An earlier callback of this step may have disabled or destroyed either collider, so the pair
    // is checked again just before it is told.
    if (isGone(pair.a) || isGone(pair.b)) return;
    Tell(*pair.a, touch, *pair.b);
    if (!isGone(pair.b)) Tell(*pair.b, touch, *pair.a);
}

}  // namespace

void Step() {
    const std::vector<Pair> contacts = World2D::Get().Step();
    std::vector<Pair> overlaps = World2D::Get().TriggerOverlaps();
    Step3D(overlaps);

    for (const Pair& pair : contacts) TellBoth(pair, Scene::Touch::eContact);
    std::set<PairKey> seen;
    for (const Pair& pair : overlaps) {
        // Two overlapping 2D triggers find each other, so their pair arrives twice and only the
        // first is told.
        if (!seen.insert(KeyOf(pair)).second) continue;
        TellBoth(pair, lastOverlaps.contains(KeyOf(pair)) ? Scene::Touch::eTriggerStay : Scene::Touch::eTriggerEnter);
    }
    // Pairs that no longer overlap drop out here, so touching again later counts as an enter.
    lastOverlaps = std::move(seen);
}

void Add(Body3D& body) {
    AddOnce(bodies, body);
}

void Add(Collider3D& collider) {
    AddOnce(colliders, collider);
}

}  // namespace fluffin::Physics
