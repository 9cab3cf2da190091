/*
 * Builds the meshes of solids by sampling their surfaces. Most shapes hand Grid a function that
 * gives the vertex at a row and column, and Grid joins neighbours into triangles. Segments decides
 * from radius, angle and m_Detail how finely a curve is cut. Rounded turns corners into a curve
 * with normals for Lathe and Slab, and Slab also fills its outline with Triangulate.
 */
#include "bake/models/props/Shapes.h"

#include <algorithm>
#include <functional>
#include <numbers>
#include <numeric>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace fluffin::bake {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kHalfTurn;
constexpr float kQuarterTurn = kHalfTurn / 2;
constexpr float kTiny = 1e-5f;

// Positive when b lies anticlockwise of a: (1, 0) and (0, 1) give 1. For two edges of a triangle
// it is twice the signed area.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// This is the outer side of an anticlockwise outline: going up its right edge, (0, 1) gives (1,
// 0). A zero direction has no normal and must not come here.
glm::vec2 RightOf(glm::vec2 direction) {
    return glm::normalize(glm::vec2(direction.y, -direction.x));
}

/// (radius, height) turned about the y axis.
glm::vec3 Turned(glm::vec2 point, float angle) {
    return {point.x * std::cos(angle), point.y, point.x * std::sin(angle)};
}

glm::vec2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// A sharp edge keeps its triangles without area: the outline spreads them out.
bool isSame(const Vertex& a, const Vertex& b) {
    // The uv is not compared. The columns at a ball's pole differ in uv alone, so they count as
    // one point and their empty triangles are dropped.
    return glm::distance(a.position, b.position) < kTiny && glm::distance(a.normal, b.normal) < 0.01f;
}

/// Seen from outside, rows run upwards and columns to the right.
Mesh Grid(int rows, int columns, const std::function<Vertex(int row, int column)>& vertexAt) {
    Mesh mesh;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) mesh.vertices.push_back(vertexAt(row, column));
    }
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const std::vector<Vertex>& v = mesh.vertices;
        if (!isSame(v[a], v[b]) && !isSame(v[b], v[c]) && !isSame(v[c], v[a]))
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    // Nothing wraps round here, so a closed shape has to repeat its first column as its last. 3
    // rows of 4 columns make at most 2 * 3 * 2 = 12 triangles.
    for (int row = 0; row + 1 < rows; ++row) {
        for (int here = row * columns; here + 1 < (row + 1) * columns; ++here) {
            addTriangle(here, here + columns, here + 1);
            addTriangle(here + 1, here + columns, here + columns + 1);
        }
    }
    return mesh;
}

/// Clips ears off an anticlockwise polygon. The triangles face the camera.
std::vector<uint32_t> Triangulate(const std::vector<Vertex>& polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto at = [&](size_t i) { return glm::vec2(polygon[left[i % left.size()]].position); };
    const auto isEar = [&](size_t i) {
        const glm::vec2 a = at(i), b = at(i + 1), c = at(i + 2);
        // A corner that turns right is hollow and cannot be cut off. A straight one passes, so
        // that points along a line can be removed too.
        if (Cross(b - a, c - b) < 0) return false;
        for (size_t other = i + 3; other < i + left.size(); ++other) {
            const glm::vec2 p = at(other);
            // A point on the new cut from c to a blocks the ear, but one on the two outer edges
            // does not. Points that coincide with a corner of the ear therefore do no harm.
            if (Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0) return false;
        }
        return true;
    };

    std::vector<uint32_t> indices;
    for (size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        if (!isEar(i)) {
            // The count starts again after each cut. A whole lap without an ear means that none
            // will come, and the loop would never end.
            if (++misses > left.size()) throw std::runtime_error("an outline crosses itself");
            continue;
        }
        const size_t tip = (i + 1) % left.size();
        // The tip goes last, which makes the triangle clockwise in x and y. DropFlipped relies on
        // this sign. The next try starts at the corner after the tip, so the cuts spread round the
        // outline instead of fanning out from one point.
        indices.insert(indices.end(), {left[i], left[(i + 2) % left.size()], left[tip]});
        left.erase(left.begin() + tip);
        misses = 0;
    }
    return indices;
}

/// A bevel that is wider than a corner is round turns slivers of the face over, and they would show as ink.
void DropFlipped(Mesh& face) {
    std::vector<uint32_t> kept;
    for (auto corner = face.indices.begin(); corner != face.indices.end(); corner += 3) {
        const auto at = [&](int i) { return glm::vec2(face.vertices[corner[i]].position); };
        // Triangulate gives negative areas, so a triangle with a positive area has turned over and
        // one with zero has collapsed.
        if (Cross(at(1) - at(0), at(2) - at(0)) < 0) kept.insert(kept.end(), corner, corner + 3);
    }
    face.indices = std::move(kept);
}

// Sums twice the signed area: an anticlockwise unit square gives 2.
bool isClockwise(const std::vector<Corner>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i].position, outline[(i + 1) % outline.size()].position);
    return area < 0;
}

std::vector<glm::vec3> Smoothed(const std::vector<glm::vec3>& points, int stepsPerSpan) {
    // Needs two points or more, because the ends are extended by mirroring a neighbour: after 1
    // and 3 comes 2 * 3 - 1 = 5.
    const int last = points.size() - 1;
    const auto at = [&](int i) {
        if (i < 0) return 2.0f * points[0] - points[1];
        return i > last ? 2.0f * points[last] - points[last - 1] : points[i];
    };
    std::vector<glm::vec3> curve;
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < stepsPerSpan; ++step) {
            // A step never reaches the end of its span, which is the start of the next one. The
            // last point is added after the loop, so 3 points with 4 steps give 9.
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / stepsPerSpan));
        }
    }
    curve.push_back(points.back());
    return curve;
}

// Reads the list as evenly spaced values and blends between two of them: {1, 3, 2} at 0.25 is
// place 0.5, which gives 2. At fraction 1 the upper index is held at the last value.
float Spread(const std::vector<float>& values, float fraction) {
    const float place = fraction * (values.size() - 1);
    const size_t below = place;
    return glm::mix(values[below], values[std::min(below + 1, values.size() - 1)], place - below);
}

}  // namespace

// The count grows with the root of the radius, so four times the size gets twice the segments.
// Radius 0.25 at detail 1 gives 11 a turn, and a quarter turn of 2.75 becomes 3. The result is at
// least 1, so callers may divide by it.
int Shapes::Segments(float radius, float radians) const {
    const float perTurn = std::clamp(22 * std::sqrt(radius * m_Detail), 5.0f, 48.0f);
    return std::max(1L, std::lround(perTurn * radians / kTurn));
}

std::vector<Shapes::CurvePoint> Shapes::Rounded(const std::vector<Corner>& corners, bool isClosed) const {
    std::vector<CurvePoint> curve;
    const auto add = [&](glm::vec2 position, glm::vec2 direction) {
        const CurvePoint point{position, RightOf(direction)};
        // Two neighbouring curves that each take half an edge meet in one point, which is kept
        // once. Where the normals differ both points stay, for a sharp edge.
        const bool isRepeat = !curve.empty() && glm::distance(curve.back().position, position) < kTiny &&
                              glm::distance(curve.back().normal, point.normal) < 0.01f;
        if (!isRepeat) curve.push_back(point);
    };
    const size_t count = corners.size();
    for (size_t i = 0; i < count; ++i) {
        const glm::vec2 corner = corners[i].position;
        const glm::vec2 in = corner - corners[(i + count - 1) % count].position;
        const glm::vec2 out = corners[(i + 1) % count].position - corner;
        // The ends of an open line have one edge only, so they stay where they are and their
        // `round` is ignored.
        if (!isClosed && (i == 0 || i == count - 1)) {
            add(corner, i == 0 ? out : in);
            continue;
        }
        // Even a sharp corner is cut a little. That keeps its two ends further apart than kTiny,
        // each with the normal of its own edge, and keeps the directions below from being zero.
        const float round = std::max(corners[i].round, 0.001f);
        // A cut takes half an edge at most, so that neighbouring curves cannot overlap: a round of
        // 3 on an edge of 4 is cut to 2.
        const glm::vec2 before = in * std::min(0.5f, round / glm::length(in));
        const glm::vec2 after = out * std::min(0.5f, round / glm::length(out));
        const float bend = std::abs(std::atan2(Cross(in, out), glm::dot(in, out)));
        // Chord over angle estimates the radius: a square corner with round 1 gives 1.414 / 1.571
        // = 0.9. The lower limit keeps a nearly straight corner from dividing by almost nothing.
        const int steps = Segments(glm::length(before + after) / std::max(bend, 0.1f), bend);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / steps;
            // A quadratic Bezier curve with the corner as its control point; the mix of both edges
            // is its tangent. Halfway round a square corner with round 1 it lies 0.25 from each
            // edge.
            add(corner - before * (1 - t) * (1 - t) + after * t * t, glm::mix(before, after, t));
        }
    }
    return curve;
}

Mesh Shapes::Box(glm::vec3 size, float round) const {
    // More than half the shortest side would make the core negative and turn the box inside out.
    round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
    const glm::vec3 core = size / 2.0f - round;
    const int steps = Segments(round, kQuarterTurn);
    const int perQuarter = steps + 1;
    const int rows = 2 * perQuarter + 2;

    // A ball cut into eighths, which move apart to the corners of the core. The first and last rows close it.
    return Grid(rows, 4 * perQuarter + 1, [&](int row, int column) {
        const int ring = std::clamp(row - 1, 0, rows - 3);
        const int half = ring / perQuarter;
        const int quarter = column / perQuarter % 4;
        // With 3 steps, ring 3 ends the lower half at latitude 0 and ring 4 starts the upper half
        // there too. Their normals agree but their core corners do not, and the gap between them
        // is the flat side.
        const float latitude = (half - 1 + float(ring % perQuarter) / steps) * kQuarterTurn;
        const glm::vec3 normal =
            Turned(OnCircle(latitude), (quarter + float(column % perQuarter) / steps) * kQuarterTurn);
        const float spread = row == 0 || row == rows - 1 ? 0 : 1;
        // The signs pick the corner of the core that this eighth belongs to. In the first and last
        // rows a spread of 0 makes x and z zero, so those rows shrink to the middle of the bottom
        // and the top and close them.
        const glm::vec3 side = glm::sign(Turned({spread, half - 0.5f}, (quarter + 0.5f) * kQuarterTurn));
        return Vertex{side * core + normal * round, normal};
    });
}

Mesh Shapes::Ball(glm::vec3 radii) const {
    const int columns = Segments((radii.x + radii.y + radii.z) / 3, kTurn);
    // An even number of rows, about half as many as columns: 22 columns give 25 / 4 * 2 = 12.
    const int rows = std::max(4, (columns + 3) / 4 * 2);
    return Grid(rows + 1, columns + 1, [&](int row, int column) {
        const glm::vec2 uv(float(column) / columns, 1 - float(row) / rows);
        // The quarter turn puts the seam at +z and the middle of the texture at -z, the side that
        // a Slab's front faces.
        const glm::vec3 direction = Turned(OnCircle((0.5f - uv.y) * kHalfTurn), uv.x * kTurn + kQuarterTurn);
        // Dividing by the radii gives the true normal of a stretched ball; the stretched direction
        // itself would lean the wrong way.
        return Vertex{direction * radii, glm::normalize(direction / radii), uv};
    });
}

Mesh Shapes::Ring(float radius, float thickness) const {
    const int columns = Segments(radius + thickness, kTurn);
    const int rows = Segments(thickness, kTurn);
    return Grid(rows + 1, columns + 1, [&](int row, int column) {
        const glm::vec2 normal = OnCircle(row * kTurn / rows);
        const float angle = column * kTurn / columns;
        // The radius runs to the middle of the ring's thickness, so its outer edge is at radius +
        // thickness.
        return Vertex{Turned(glm::vec2(radius, 0) + normal * thickness, angle), Turned(normal, angle)};
    });
}

Mesh Shapes::Lathe(const std::vector<Corner>& profile) const {
    const std::vector<CurvePoint> curve = Rounded(profile, false);
    float widest = 0;
    // The widest point sets the columns for the whole height, because each row of a grid has the
    // same number.
    for (const CurvePoint& point : curve) widest = std::max(widest, point.position.x);
    const int columns = Segments(widest, kTurn);
    return Grid(curve.size(), columns + 1, [&](int row, int column) {
        const float angle = column * kTurn / columns;
        return Vertex{Turned(curve[row].position, angle), Turned(curve[row].normal, angle)};
    });
}

Mesh Shapes::Tube(const std::vector<glm::vec3>& points, const std::vector<float>& radii) const {
    const float spanLength = glm::distance(points.at(0), points.at(1));
    // A straight tube needs steps only where its radius changes: 3 radii give 2 steps, and each is
    // met exactly. For a curve the first span's length sets the steps of all spans.
    const int stepsPerSpan =
        points.size() > 2 ? std::min(4, Segments(spanLength, kQuarterTurn)) : std::max<int>(1, radii.size() - 1);
    const std::vector<glm::vec3> curve = Smoothed(points, stepsPerSpan);
    const int last = curve.size() - 1;

    // Each frame is the one before, turned the shortest way onto the curve, so that the tube does not twist.
    std::vector<glm::quat> frames;
    glm::quat frame(1, 0, 0, 0);
    for (int i = 0; i <= last; ++i) {
        // The direction runs from the point before to the point after, and at the ends from the
        // one neighbour there is.
        const glm::vec3 along = glm::normalize(curve[std::min(i + 1, last)] - curve[std::max(i - 1, 0)]);
        frame = glm::quat(frame * glm::vec3(0, 1, 0), along) * frame;
        frames.push_back(frame);
    }

    const float widest = std::ranges::max(radii);
    const int columns = Segments(widest, kTurn);
    const int capRows = Segments(widest, kQuarterTurn);
    return Grid(curve.size() + 2 * capRows, columns + 1, [&](int row, int column) {
        const int i = std::clamp(row - capRows, 0, last);
        // Zero along the tube itself. The first capRows rows stay at the first point and climb
        // from -90 degrees, and the last ones stay at the last point and go on to 90, which makes
        // the round ends.
        const float latitude = (row - capRows - i) * kQuarterTurn / capRows;
        const glm::vec3 normal = frames[i] * Turned(OnCircle(latitude), column * kTurn / columns);
        return Vertex{curve[i] + normal * Spread(radii, float(i) / last), normal};
    });
}

Mesh Shapes::Slab(std::vector<Corner> outline, float depth, float bevel) const {
    // Rounded's normals point outwards, and Triangulate finds ears, only on an anticlockwise
    // outline.
    if (isClockwise(outline)) std::ranges::reverse(outline);
    const std::vector<CurvePoint> curve = Rounded(outline, true);
    Mesh face;
    for (const CurvePoint& point : curve) face.vertices.push_back({{point.position, 0}, {0, 0, -1}});
    face.indices = Triangulate(face.vertices);
    if (depth == 0) return face;

    bevel = std::min(bevel, depth / 2);
    const int steps = Segments(bevel, kQuarterTurn);
    Mesh slab = Grid(2 * (steps + 1), curve.size() + 1, [&](int row, int column) {
        const CurvePoint& point = curve[column % curve.size()];
        const bool isFront = row > steps;
        // With 2 steps, rows 0 to 2 run from -90 degrees to 0 on the back edge and rows 3 to 5
        // from 0 to 90 on the front edge. Both rows at 0 share a normal, and the straight side
        // lies between them.
        const glm::vec2 lean = OnCircle((row - steps - isFront) * kQuarterTurn / steps);
        const glm::vec3 normal(point.normal * lean.x, -lean.y);
        const glm::vec3 core(point.position - point.normal * bevel, (depth / 2 - bevel) * (isFront ? -1 : 1));
        return Vertex{core + normal * bevel, normal};
    });
    for (size_t i = 0; i < curve.size(); ++i) {
        // Moves the flat face in to where the bevel ends. The triangles were chosen on the full
        // outline, so DropFlipped has to run after this.
        face.vertices[i].position = {curve[i].position - curve[i].normal * bevel, -depth / 2};
    }
    DropFlipped(face);
    slab.Append(face);
    // The same face mirrored in z closes the back at depth / 2.
    slab.Append(face, Transform{.scale = {1, 1, -1}}.Matrix());
    return slab;
}

}  // namespace fluffin::bake
