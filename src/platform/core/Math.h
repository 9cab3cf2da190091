#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fluffin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Channels run from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(int rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// The colour of every outline.
inline constexpr Color kInk = Color::Hex(0x54382e);

/// (x, y) is the corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    float Left() const { return x; }
    float Right() const { return x + width; }
    float Bottom() const { return y; }
    float Top() const { return y + height; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    /// A point on an edge is outside.
    bool Contains(Vec2 p) const { return x < p.x && p.x < Right() && y < p.y && p.y < Top(); }
    bool Overlaps(const Rect& o) const { return x < o.Right() && o.x < Right() && y < o.Top() && o.y < Top(); }
    bool operator==(const Rect&) const = default;
};

Rect Intersection(const Rect& a, const Rect& b);
Rect Union(const Rect& a, const Rect& b);

/// A value below `low` gives `low`, even when `high` is lower still.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// The fraction is clamped to 0..1.
float Lerp(float from, float to, float fraction);
Vec2 Lerp(Vec2 from, Vec2 to, float fraction);
Vec3 Lerp(Vec3 from, Vec3 to, float fraction);
Color Lerp(Color from, Color to, float fraction);

/// Lands exactly on the target. A negative step moves away from it.
float MoveTowards(float from, float to, float step);
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// One frame of a critically damped chase that takes about `smoothTime` seconds.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Into 0..length, the end excluded.
float Repeat(float value, float length);
/// The shortest turn between two angles, in -180..180 degrees.
float DeltaAngle(float from, float to);
float SinDegrees(float degrees);
float CosDegrees(float degrees);
/// Counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);

/// Degrees about z, then x, then y. Forward is (sin y, 0, cos y), and a positive x looks down.
Quat FromEuler(Vec3 degrees);
/// Each in 0..360, rounded to a thousandth so that whole degrees come back whole.
Vec3 ToEuler(Quat rotation);
/// Turns +z along `forward`, with +y as near to up as it can be.
Quat LookRotation(Vec3 forward);
/// The fraction is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float fraction);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float AngleBetween(Quat a, Quat b);

}  // namespace fluffin
