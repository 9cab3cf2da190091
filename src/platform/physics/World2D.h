#pragma once

#include <box2d/box2d.h>

#include <list>

#include "platform/physics/Physics.h"

namespace fluffin {

/// Keeps Box2D in step with the live bodies and colliders. The components hold the truth; this copies it in before a
/// step and back out afterwards.
class World2D : private b2ContactListener {
public:
    static World2D& Get();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Body& body);
    void Remove(Body& body);

    /// Gives the contacts that began.
    std::vector<Physics::Pair> Step();
    /// A pair may be listed twice.
    std::vector<Physics::Pair> TriggerOverlaps() const;
    std::vector<Ref<Collider2D>> OverlapCircle(Vec2 centre, float radius);

private:
    /// A Box2D body, and where its object was when the two last agreed.
    struct Anchor {
        b2Body* body = nullptr;
        Vec2 position{0};
        float degrees = 0;
    };
    struct BodyRecord {
        Body* component;
        Anchor anchor;
    };
    /// All that a collider's fixtures were built from.
    struct Form {
        b2Body* carrier = nullptr;
        Vec2 offset{0};
        float degrees = 0;
        Vec2 scale{0};
        float radius = 0;
        std::vector<std::vector<Vec2>> outlines;
        bool isTrigger = false;
    };
    struct ColliderRecord {
        Collider2D* component;
        /// For a collider without a body.
        Anchor ground;
        Form form;
        std::vector<b2Fixture*> fixtures;
    };

    World2D();

    void BeginContact(b2Contact* contact) override;
    void CopyIn();
    void CopyIn(BodyRecord& record);
    void CopyIn(ColliderRecord& record);
    void CopyOut(BodyRecord& record);
    void Place(Anchor& anchor, const Object& object);
    void BuildFixtures(ColliderRecord& record);
    void DropFixtures(ColliderRecord& record);
    std::vector<b2Fixture*> Overlapping(const b2Shape& shape, const b2Transform& placement) const;

    b2World m_World;
    std::list<BodyRecord> m_Bodies;
    std::list<ColliderRecord> m_Colliders;
    std::vector<Physics::Pair> m_Contacts;
};

}  // namespace fluffin
