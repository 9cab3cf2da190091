#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace fluffin {

/// A path of cubic Bezier segments in its object's space. A template gives either `points` (a start, then two handles
/// and an end for each segment) or `through` (points that a smooth curve joins).
class Spline : public Component {
public:
    void SetPoints(std::vector<Vec2> points);
    void SetThrough(const std::vector<Vec2>& points);

    float Length() const;
    /// The world point at a fraction of the length, which is clamped to 0..1.
    Vec2 PointAt(float fraction) const;
    Vec2 DirectionAt(float fraction) const;

private:
    void Bind(Fields& fields) override;
    void OnLoaded() override;

    std::vector<Vec2> m_Points;
    std::vector<Vec2> m_Through;
    std::vector<Vec2> m_Samples;
    std::vector<float> m_Distances;  ///< Along the path, to each sample.
};

/// Puts its object on a spline, after the frame's updates.
class PathFollower : public Component {
public:
    /// Stays at the fraction that the game sets.
    void Follow(Ref<Spline> path);
    /// Travels from the start to the end by itself.
    void Run(Ref<Spline> path, float seconds);
    /// Read again in every frame.
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    bool isRunning() const { return m_isRunning; }

    /// Not clamped, but the object stops at the path's ends.
    float Fraction() const { return m_Fraction; }
    void SetFraction(float fraction) { m_Fraction = fraction; }

private:
    void OnAnimate() override;

    Ref<Spline> m_Path;
    float m_Fraction = 0;
    float m_Duration = 1;
    bool m_isRunning = false;
};

}  // namespace fluffin
