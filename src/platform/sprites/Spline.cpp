/*
 * Samples a chain of Bezier segments into a table of points and running distances, and answers
 * queries from that table. A fraction therefore means a share of the length and not of the curve's
 * parameter, which lets `PathFollower` advance evenly along the path. The table is in the object's
 * space and `PointAt` converts on each call, so the path moves with its object.
 */
#include "platform/sprites/Spline.h"

#include "platform/core/Application.h"
#include "platform/scene/Fields.h"

namespace fluffin {
namespace {

constexpr int kSamplesPerSegment = 48;

Vec2 Bezier(const Vec2* p, float t) {
    const float s = 1 - t;
    return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
}

}  // namespace

REGISTER_COMPONENT(Spline);
REGISTER_COMPONENT(PathFollower);

void Spline::Bind(Fields& fields) {
    fields.Optional("points, through", m_Points, m_Through);
}

void Spline::OnLoaded() {
    // When a template gives both lists, `points` wins.
    if (!m_Points.empty()) return SetPoints(m_Points);
    if (!m_Through.empty()) SetThrough(m_Through);
}

void Spline::SetPoints(std::vector<Vec2> points) {
    // Neighbouring segments share an end point: one segment takes 4 points, two take 7.
    if (points.size() < 4 || points.size() % 3 != 1) throw std::invalid_argument("a spline needs 3n + 1 points");
    m_Points = std::move(points);
    m_Samples = {m_Points.front()};
    m_Distances = {0};
    for (size_t first = 0; first + 1 < m_Points.size(); first += 3) {
        // Counting from 1 avoids a second sample at each joint, so n segments give 48n + 1
        // samples.
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vec2 sample = Bezier(&m_Points[first], static_cast<float>(i) / kSamplesPerSegment);
            m_Distances.push_back(m_Distances.back() + glm::distance(sample, m_Samples.back()));
            m_Samples.push_back(sample);
        }
    }
}

void Spline::SetThrough(const std::vector<Vec2>& points) {
    const int last = std::ssize(points) - 1;
    // The handle is a sixth of the way between the two neighbours; at the ends the point stands in
    // for the missing one. For x values 0, 6 and 12 the handles are 1, 2 and 1.
    const auto handle = [&](int i) { return (points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]) / 6.f; };
    // `at` throws for an empty list, and a single point is refused later by `SetPoints`.
    std::vector<Vec2> bezier = {points.at(0)};
    for (int i = 0; i < last; ++i) {
        bezier.insert(bezier.end(), {points[i] + handle(i), points[i + 1] - handle(i + 1), points[i + 1]});
    }
    SetPoints(std::move(bezier));
}

float Spline::Length() const {
    return m_Distances.empty() ? 0 : m_Distances.back();
}

Vec2 Spline::PointAt(float fraction) const {
    if (m_Samples.empty()) return Owner().Position();
    const float distance = Clamp01(fraction) * Length();
    // Leaving the first and last entries out of the search keeps `next` between 1 and the last
    // index, so `next - 1` is valid too.
    const size_t next =
        std::upper_bound(m_Distances.begin() + 1, m_Distances.end() - 1, distance) - m_Distances.begin();
    const float gap = m_Distances[next] - m_Distances[next - 1];
    // Samples that coincide have no gap to divide by.
    const float share = gap > 0 ? (distance - m_Distances[next - 1]) / gap : 0;
    return Owner().ToWorld({Lerp(m_Samples[next - 1], m_Samples[next], share), 0});
}

Vec2 Spline::DirectionAt(float fraction) const {
    constexpr float kReach = 1e-3f;
    // At the path's ends `PointAt` clamps one of the two points, and the difference becomes
    // one-sided.
    return Normalized(PointAt(Clamp01(fraction) + kReach) - PointAt(Clamp01(fraction) - kReach));
}

void PathFollower::Follow(Ref<Spline> path) {
    m_Path = path;
    m_isRunning = false;
}

void PathFollower::Run(Ref<Spline> path, float seconds) {
    m_Path = path;
    m_Duration = seconds;
    m_Fraction = 0;
    m_isRunning = true;
}

void PathFollower::OnAnimate() {
    if (m_isRunning) {
        // A duration of 0 or less jumps straight to the end.
        m_Fraction = m_Duration > 0 ? std::min(m_Fraction + kFrameTime / m_Duration, 1.f) : 1;
        m_isRunning = m_Fraction < 1;
    }
    if (m_Path) Owner().SetPosition(m_Path->PointAt(m_Fraction));
}

}  // namespace fluffin
