/*
 * Builds the game's vector, angle and rotation arithmetic on glm. The overloads of MoveTowards and
 * Normalized share the templates at the top, and the other overloads of Lerp come down to the one
 * for single numbers. Public angles are in degrees, with Repeat folding them into range for
 * DeltaAngle and TidyDegrees. Nothing is stored between calls: SmoothDamp's velocity belongs to
 * the caller.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace fluffin {
namespace {

constexpr float kTiny = 1e-5f;

template <class V>
V StepTowards(V from, V to, float step) {
    const float distance = glm::length(to - from);
    // The zero test is for a negative step: with distance 0 and step -1 the first test fails, and
    // the division below would give NaN.
    if (distance <= step || distance == 0) return to;
    return from + (to - from) / distance * step;
}

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > kTiny ? v / length : V(0);
}

// Rounds while still in double, then folds: -90 becomes 270, and 359.9999 rounds to 360 and so
// becomes 0.
float TidyDegrees(double radians) {
    return Repeat(static_cast<float>(std::round(glm::degrees(radians) * 1000) / 1000), 360);
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Rectangles that lie apart give a size of 0, never a negative one: spans 0..2 and 5..6 would
    // give 2 - 5 = -3.
    return {x, y, std::max(0.f, std::min(a.Right(), b.Right()) - x), std::max(0.f, std::min(a.Top(), b.Top()) - y)};
}

Rect Union(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Top(), b.Top()) - y};
}

float Lerp(float from, float to, float fraction) {
    return std::lerp(from, to, Clamp01(fraction));
}

Vec2 Lerp(Vec2 from, Vec2 to, float fraction) {
    return {Lerp(from.x, to.x, fraction), Lerp(from.y, to.y, fraction)};
}

Vec3 Lerp(Vec3 from, Vec3 to, float fraction) {
    return {Lerp(Vec2(from), Vec2(to), fraction), Lerp(from.z, to.z, fraction)};
}

Color Lerp(Color from, Color to, float fraction) {
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
            Lerp(from.a, to.a, fraction)};
}

float MoveTowards(float from, float to, float step) {
    return StepTowards(from, to, step);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return StepTowards(from, to, step);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return StepTowards(from, to, step);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

// Solves the spring's motion exactly for the whole frame, so the result hardly depends on the
// frame rate. From 1 to 0 at rest, with smoothTime 1 and deltaTime 0.5, stiffness is 2, drift 1
// and decay 0.368, which gives 0.736. Pass the same `velocity` back on the next frame.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, kTiny);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = from - to;
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return to + (offset + drift) * decay;
}

float Repeat(float value, float length) {
    float rest = std::fmod(value, length);
    if (rest < 0) rest += length;
    // A tiny negative rest plus `length` can round up to `length` itself, which is excluded. The
    // test for 0 also turns -0 into 0.
    return rest >= length || rest == 0 ? 0 : rest;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10, Repeat(-340) is 20; from 10 to 350 it is 340, so -20. A half turn is always
    // +180.
    return turn > 180 ? turn - 360 : turn;
}

float SinDegrees(float degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}

float CosDegrees(float degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float sine = SinDegrees(degrees);
    const float cosine = CosDegrees(degrees);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kRadiansPerDegree;
    // The rightmost factor turns a vector first. ToEuler and LookRotation depend on this order.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // m[2] is where +z ends up, and its y is -sin(pitch). Rounding can push it just past 1, where
    // asin gives NaN, hence the clamp.
    const double pitch = std::asin(std::clamp(-m[2].y, -1.0, 1.0));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(m[2].y) > 0.999999) return {TidyDegrees(pitch), TidyDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {TidyDegrees(pitch), TidyDegrees(std::atan2(m[2].x, m[2].z)), TidyDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward) {
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return FromEuler(Vec3(pitch, std::atan2(forward.x, forward.z), 0) * kDegreesPerRadian);
}

Quat Slerp(Quat from, Quat to, float fraction) {
    return fraction >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // Equal rotations return here before the division by 0. A negative limit clamps to fraction 0
    // and so stays at `from`.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped, which
    // keeps the angle in 0..180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kDegreesPerRadian;
}

}  // namespace fluffin
