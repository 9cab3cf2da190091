/*
 * Mirrors the enabled 2D bodies and colliders in a single Box2D world, in metres and radians
 * instead of units and degrees. Each step copies the components in, lets Box2D solve and writes
 * placements and velocities back. Anchors remember where an object was last seen, so that only
 * moves made by the game become teleports, and forms remember what the fixtures were built from,
 * so that unchanged shapes are left alone. Triggers live in the same world but are found by
 * queries, not by contacts.
 */
#include "platform/physics/World2D.h"

#include "platform/core/Application.h"

namespace fluffin {
namespace {

constexpr float kUnitsPerMetre = 32;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// In units a second. Anything slower does not bounce.
constexpr float kBounceThreshold = 1;
/// Box2D cannot make a polygon that is scaled down to nothing.
constexpr float kSmallestScale = 0.05f;

b2Vec2 ToMetres(Vec2 units) {
    return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * kUnitsPerMetre;
}

// Reads back the pointer that BuildFixtures stored. It stays valid because Remove destroys the
// fixtures while the component still exists.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

struct Gatherer : b2QueryCallback {
    // Returning true keeps the query going. What it gathers has only overlapping bounds;
    // Overlapping does the exact test.
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

/// Keeps the centre and the spread that the shapes give.
void SetMass(b2Body& body, float mass) {
    // Box2D derives the mass from the fixtures, so this has to run again whenever they change.
    if (body.GetType() != b2_dynamicBody || body.GetMass() == mass) return;
    b2MassData data;
    body.GetMassData(&data);
    // Inertia grows in proportion to mass: shapes that give mass 2 and inertia 3 get inertia 6 for
    // a mass of 4.
    if (data.mass > 0) data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}

}  // namespace

// The world is never destroyed, so components that go away during program exit can still remove
// themselves.
World2D& World2D::Get() {
    static World2D& world = *new World2D;
    return world;
}

World2D::World2D() : m_World(ToMetres(Body::kGravity)) {
    m_World.SetContactListener(this);
    // The game's gravity is so weak that a body would fall asleep in mid-air.
    m_World.SetAllowSleeping(false);
}

void World2D::Add(Collider2D& collider) {
    m_Colliders.push_back({&collider});
}

// The collider must have been added before. The ground body belongs to this record alone and goes
// with it, while a carrier that belongs to a Body stays.
void World2D::Remove(Collider2D& collider) {
    const auto record = std::ranges::find(m_Colliders, &collider, &ColliderRecord::component);
    DropFixtures(*record);
    if (record->ground.body) m_World.DestroyBody(record->ground.body);
    m_Colliders.erase(record);
}

void World2D::Add(Body& body) {
    m_Bodies.push_back({&body});
}

void World2D::Remove(Body& body) {
    const auto record = std::ranges::find(m_Bodies, &body, &BodyRecord::component);
    // Destroying a Box2D body frees its fixtures as well, which would leave dangling pointers in
    // the collider records. Dropping them first also clears their forms, so the next CopyIn builds
    // them anew on another carrier.
    for (ColliderRecord& collider : m_Colliders) {
        if (collider.form.carrier == record->anchor.body) DropFixtures(collider);
    }
    if (record->anchor.body) m_World.DestroyBody(record->anchor.body);
    m_Bodies.erase(record);
}

std::vector<Physics::Pair> World2D::Step() {
    CopyIn();
    m_World.Step(kPhysicsStepTime, kVelocityIterations, kPositionIterations);
    for (BodyRecord& record : m_Bodies) CopyOut(record);
    // Hands over the contacts and leaves the list empty for the next step.
    return std::exchange(m_Contacts, {});
}

// Box2D is locked during this callback and bodies cannot be created or destroyed, so the contact
// is only noted for later.
void World2D::BeginContact(b2Contact* contact) {
    m_Contacts.push_back({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())});
}

// The order matters: collider offsets are measured from the anchors of the bodies, and the mass
// can only be set once the fixtures are there.
void World2D::CopyIn() {
    for (BodyRecord& record : m_Bodies) Place(record.anchor, record.component->Owner());
    for (ColliderRecord& record : m_Colliders) CopyIn(record);
    for (BodyRecord& record : m_Bodies) CopyIn(record);
}

void World2D::Place(Anchor& anchor, const Object& object) {
    const Vec2 position = object.Position();
    const float degrees = object.Angles().z;
    // An object that has not moved since the last step keeps its Box2D transform, which spares it
    // a round trip through unit conversion.
    if (anchor.body && position == anchor.position && degrees == anchor.degrees) return;
    // A default definition makes a static body. That suits the ground; for a Body, CopyIn sets the
    // type afterwards.
    const b2BodyDef definition;
    anchor = {anchor.body ? anchor.body : m_World.CreateBody(&definition), position, degrees};
    anchor.body->SetTransform(ToMetres(position), degrees * kRadiansPerDegree);
}

void World2D::CopyIn(BodyRecord& record) {
    const Body& source = *record.component;
    b2Body& body = *record.anchor.body;
    body.SetType(source.m_isKinematic ? b2_kinematicBody : b2_dynamicBody);
    body.SetFixedRotation(source.m_isFixedAngle);
    body.SetBullet(source.m_isContinuous);
    body.SetGravityScale(source.m_GravityScale);
    body.SetLinearDamping(source.m_LinearDamping);
    body.SetAngularDamping(source.m_AngularDamping);
    // SetType and SetFixedRotation make Box2D recompute the mass from the fixtures when they
    // change something, so the wanted mass has to come after them.
    SetMass(body, source.m_Mass);
    body.SetLinearVelocity(ToMetres(source.m_Velocity));
    body.SetAngularVelocity(source.m_isFixedAngle ? 0 : source.m_AngularVelocity * kRadiansPerDegree);
}

void World2D::CopyOut(BodyRecord& record) {
    Body& target = *record.component;
    const b2Body& body = *record.anchor.body;
    Object& object = target.Owner();
    // A body at rest keeps its placement to the last bit.
    const bool isDynamic = !target.m_isKinematic;
    if (isDynamic || target.m_Velocity != Vec2(0)) object.SetPosition(ToUnits(body.GetPosition()));
    // Only the z angle comes from Box2D; the tilt about x and y is kept.
    if (body.GetAngularVelocity() != 0) object.SetAngles({Vec2(object.Angles()), body.GetAngle() * kDegreesPerRadian});
    // Read back from the object, not from Box2D, so that Place finds exactly these values next
    // time. A rounding difference would look like a teleport.
    record.anchor.position = object.Position();
    record.anchor.degrees = object.Angles().z;
    target.m_Velocity = ToUnits(body.GetLinearVelocity());
    // After MoveRotation the turn is complete, so the velocity goes to 0 and the flag is cleared
    // for the next step.
    target.m_AngularVelocity =
        std::exchange(target.m_isTurningOnce, false) ? 0 : body.GetAngularVelocity() * kDegreesPerRadian;
}

void World2D::CopyIn(ColliderRecord& record) {
    const Collider2D& collider = *record.component;
    const Object& object = collider.Owner();
    const Body* body = collider.AttachedBody().Get();
    // No body, or one that is not enabled and so not listed, ends the search without a match, and
    // the collider falls back to its own ground.
    const auto carrier = std::ranges::find(m_Bodies, body, &BodyRecord::component);
    Anchor& anchor = carrier == m_Bodies.end() ? record.ground : carrier->anchor;
    if (&anchor == &record.ground) Place(anchor, object);

    const Vec2 scale = object.Scale();
    // The offset is taken into the carrier's frame. With the carrier at (100, 50) turned by 90
    // degrees, a collider at (100, 60) is (0, 10) away, which turns back to (10, 0).
    const Vec2 offset = Rotated(Vec2(object.ToWorld({collider.m_Offset, 0})) - anchor.position, -anchor.degrees);
    const float degrees = DeltaAngle(anchor.degrees, object.Angles().z);
    const Form& built = record.form;
    // Offset and angle are worked out anew from world placements and waver slightly as the body
    // moves. An exact comparison would rebuild the fixtures again and again, and each rebuild
    // loses their contacts and lets them begin anew.
    constexpr float kNoise = 0.01f;
    if (built.carrier == anchor.body && built.radius == collider.m_Radius && built.isTrigger == collider.isTrigger() &&
        built.scale == scale && glm::distance(built.offset, offset) < kNoise &&
        std::abs(built.degrees - degrees) < kNoise && built.outlines == collider.m_Outlines) {
        return;
    }
    // Must come before the form is replaced, because the old carrier in it is needed to destroy
    // the old fixtures.
    DropFixtures(record);
    record.form = {anchor.body, offset, degrees, scale, collider.m_Radius, collider.m_Outlines, collider.isTrigger()};
    BuildFixtures(record);
}

void World2D::BuildFixtures(ColliderRecord& record) {
    const Form& form = record.form;
    b2FixtureDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(record.component);
    // Any equal density will do for the centre and the spread; SetMass scales the result to the
    // body's mass.
    definition.density = 1;
    definition.friction = record.component->m_Friction;
    definition.restitution = record.component->m_Bounciness;
    definition.restitutionThreshold = kBounceThreshold / kUnitsPerMetre;
    // Triggers make no contacts; `TriggerOverlaps` looks for them instead, also between bodies at rest.
    if (form.isTrigger) definition.filter.categoryBits = 0;

    const Vec2 stretch = glm::abs(form.scale);
    // A circle survives as long as one axis has some scale, and it takes the larger: radius 16 at
    // scale (2, -3) gives 48 units, or 1.5 metres.
    if (form.radius > 0 && stretch != Vec2(0)) {
        b2CircleShape circle;
        circle.m_p = ToMetres(form.offset);
        circle.m_radius = form.radius * std::max(stretch.x, stretch.y) / kUnitsPerMetre;
        definition.shape = &circle;
        // Box2D copies the shape, so a local one is enough.
        record.fixtures.push_back(form.carrier->CreateFixture(&definition));
    }
    if (std::min(stretch.x, stretch.y) < kSmallestScale) return;
    for (const std::vector<Vec2>& outline : form.outlines) {
        std::vector<b2Vec2> corners;
        // Box2D bodies have no scale, so it is worked into the corners, before the turn and the
        // shift to the carrier's frame.
        for (const Vec2 point : outline)
            corners.push_back(ToMetres(form.offset + Rotated(point * form.scale, form.degrees)));
        b2PolygonShape polygon;
        // Set builds the convex hull itself, so a negative scale that reverses the order of the
        // corners does no harm.
        polygon.Set(corners.data(), corners.size());
        definition.shape = &polygon;
        record.fixtures.push_back(form.carrier->CreateFixture(&definition));
    }
}

// The empty form has no carrier, so it cannot match in CopyIn and the fixtures are built again
// there.
void World2D::DropFixtures(ColliderRecord& record) {
    for (b2Fixture* fixture : std::exchange(record.fixtures, {})) record.form.carrier->DestroyFixture(fixture);
    record.form = {};
}

std::vector<b2Fixture*> World2D::Overlapping(const b2Shape& shape, const b2Transform& placement) const {
    b2AABB bounds;
    shape.ComputeAABB(&bounds, placement, 0);
    Gatherer gatherer;
    m_World.QueryAABB(&gatherer, bounds);
    // Child index 0 is enough, since circles and polygons have a single child.
    std::erase_if(gatherer.found, [&](b2Fixture* other) {
        return !b2TestOverlap(&shape, 0, other->GetShape(), 0, placement, other->GetBody()->GetTransform());
    });
    return gatherer.found;
}

std::vector<Physics::Pair> World2D::TriggerOverlaps() const {
    std::vector<Physics::Pair> pairs;
    for (const ColliderRecord& record : m_Colliders) {
        if (!record.form.isTrigger) continue;
        const b2Body& carrier = *record.form.carrier;
        for (b2Fixture* fixture : record.fixtures) {
            for (b2Fixture* other : Overlapping(*fixture->GetShape(), carrier.GetTransform())) {
                // Two static carriers report nothing. Skipping the same carrier below also leaves
                // out the trigger itself, which its own query finds.
                const bool hasBody = carrier.GetType() != b2_staticBody || other->GetBody()->GetType() != b2_staticBody;
                if (hasBody && other->GetBody() != &carrier) pairs.push_back({record.component, ColliderOf(other)});
            }
        }
    }
    return pairs;
}

std::vector<Ref<Collider2D>> World2D::OverlapCircle(Vec2 centre, float radius) {
    // Brings in what the game has moved or switched since the last step, so the answer fits the
    // present placements.
    CopyIn();
    b2CircleShape circle;
    circle.m_radius = radius / kUnitsPerMetre;
    std::vector<Ref<Collider2D>> colliders;
    for (b2Fixture* fixture : Overlapping(circle, b2Transform(ToMetres(centre), b2Rot(0)))) {
        const Ref<Collider2D> collider = ColliderOf(fixture);
        // A large polygon or a ring has several fixtures but is listed once.
        if (!std::ranges::count(colliders, collider)) colliders.push_back(collider);
    }
    return colliders;
}

}  // namespace fluffin
