/*
 * Turns a breed's list of marks into one function from a point to a colour. Each mark becomes a
 * Region, a signed distance that is negative inside the shape, and Coverage turns that distance
 * into an amount of paint. PaintCoat reads all the marks up front and keeps them by value, so the
 * finished painter needs neither the YAML nor the mesh any more. The flat shapes at the end work
 * on plain 2D points and serve other painters too.
 */
#include "bake/models/pets/Coat.h"

#include <algorithm>
#include <random>

#include "bake/models/pets/Reading.h"

namespace fluffin::bake {
namespace {

using Region = std::function<float(glm::vec3)>;

constexpr float kCrisp = 0.004f;
// Stands for "nowhere near". It has to exceed every blur in use, or a shape would tint points that
// it does not reach.
constexpr float kFar = 1;

struct Mark {
    Region region;
    glm::vec3 colour;
    float soft;
    // A mirrored mark is asked at the absolute x, so it is drawn once on the positive side and
    // shows on both.
    bool isMirrored;
};

glm::vec3 ColourOf(const YAML::Node& name, const Colours& colours) {
    const auto found = colours.find(name.as<std::string>());
    if (found == colours.end()) throw YAML::Exception(name.Mark(), "the breed has no colour " + name.Scalar());
    return found->second;
}

/// An ellipse, or a stroke if `place` lists points.
std::function<float(glm::vec2)> FlatShape(const YAML::Node& place, const YAML::Node& mark) {
    // A first element that is itself a list tells a stroke's three points from the two numbers of
    // a centre.
    if (place[0].IsSequence()) {
        return Stroke(ReadNumbers(place[0]), ReadNumbers(place[1]), ReadNumbers(place[2]), mark["width"].as<float>(),
                      0.3f);
    }
    const glm::vec2 centre = ReadNumbers(place);
    const glm::vec2 size = ReadNumbers(mark["size"]);
    const float tilt = mark["tilt"].as<float>(0);
    return [=](glm::vec2 point) { return EllipseDistance(Tilted(point - centre, tilt), size); };
}

Region Bands(const std::vector<float>& heights, float width) {
    return [=](glm::vec3 point) {
        float distance = kFar;
        // `width` reaches to either side: a height of 0.2 with a width of 0.03 covers 0.17 to
        // 0.23.
        for (float height : heights) distance = std::min(distance, std::abs(point.y - height) - width);
        return distance;
    };
}

Region ReadRegion(const YAML::Node& mark) {
    // The first key found decides, so a mark with several of them uses only the earliest in this
    // order. "front" and "top" stop at the middle of the part, while "side" ignores x and so shows
    // on both flanks.
    if (mark["front"]) {
        return [shape = FlatShape(mark["front"], mark)](glm::vec3 p) { return p.z > 0 ? shape({p.x, p.y}) : kFar; };
    }
    if (mark["top"]) {
        return [shape = FlatShape(mark["top"], mark)](glm::vec3 p) { return p.y > 0 ? shape({p.x, p.z}) : kFar; };
    }
    if (mark["side"]) return [shape = FlatShape(mark["side"], mark)](glm::vec3 p) { return shape({p.z, p.y}); };
    if (mark["below"]) return [height = mark["below"].as<float>()](glm::vec3 p) { return p.y - height; };
    if (mark["above"]) return [height = mark["above"].as<float>()](glm::vec3 p) { return height - p.y; };
    if (mark["bands"]) return Bands(mark["bands"].as<std::vector<float>>(), mark["width"].as<float>());
    // Without any place the distance is far inside everywhere, and the mark paints the whole part.
    if (!mark["at"]) return [](glm::vec3) { return -kFar; };

    const glm::vec3 centre = ReadNumbers(mark["at"]);
    const glm::vec3 size = ReadNumbers(mark["size"]);
    return [=](glm::vec3 p) { return (glm::length((p - centre) / size) - 1) * std::min({size.x, size.y, size.z}); };
}

struct Spot {
    glm::vec3 centre;
    float radius;
};

std::vector<Spot> StrewSpots(const Mesh& surface, float spacing, float size, unsigned seed) {
    // This generator's sequence is fixed by the standard, and plain remainders are used instead of
    // library distributions, so a seed gives the same spots with every compiler.
    std::minstd_rand random(seed);
    std::vector<Spot> spots;
    for (int attempt = 0; attempt < 600; ++attempt) {
        const glm::vec3 centre = surface.vertices[random() % surface.vertices.size()].position;
        const auto isNear = [&](const Spot& spot) { return glm::distance(spot.centre, centre) < spacing; };
        // A candidate too close to an earlier spot is dropped, so 600 attempts give at most 600
        // spots. The radius runs from 0.65 to 1.14 times `size`.
        if (std::ranges::none_of(spots, isNear)) spots.push_back({centre, size * (0.65f + random() % 50 / 100.0f)});
    }
    return spots;
}

/// The spots, a little out of round, made smaller by `shrink` and moved by `shift`.
Region SpotRegion(std::vector<Spot> spots, float shrink, glm::vec3 shift) {
    return [=](glm::vec3 point) {
        // Subtracting the shift from the point moves the spots by it. The ripple comes from the
        // unshifted point, so spots and hearts waver alike.
        point += 0.006f * glm::sin(glm::vec3(point.y, point.z, point.x) * 55.0f) - shift;
        float distance = kFar;
        for (const Spot& spot : spots) {
            distance = std::min(distance, glm::distance(point, spot.centre) - spot.radius + shrink);
        }
        return distance;
    };
}

}  // namespace

float Coverage(float distance, float soft) {
    // Half the paint lies on the edge itself. With a blur of 0.004, a point 0.002 outside still
    // gets about 0.16. `soft` must be above zero, since smoothstep needs two different edges.
    return 1 - glm::smoothstep(-soft, soft, distance);
}

float EllipseDistance(glm::vec2 point, glm::vec2 radii) {
    // Exact on the edge, but too small beyond the long end: for radii (2, 1) the point (3, 0)
    // gives 0.5 instead of 1, so a blur spreads wider there.
    return (glm::length(point / radii) - 1) * std::min(radii.x, radii.y);
}

glm::vec2 Tilted(glm::vec2 point, float degrees) {
    if (degrees == 0) return point;
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    // This turns the point backwards, which makes the shape appear turned counterclockwise by
    // `degrees`.
    return {cos * point.x + sin * point.y, cos * point.y - sin * point.x};
}

std::function<float(glm::vec2)> Stroke(glm::vec2 start, glm::vec2 middle, glm::vec2 end, float width, float taper) {
    constexpr int kPieces = 8;
    // A quadratic curve passes its control point by. This choice brings it through `middle`
    // halfway along: a quarter of both ends plus half the control point is `middle`.
    const glm::vec2 control = 2.0f * middle - (start + end) / 2.0f;
    std::array<glm::vec3, kPieces + 1> dabs;  // x, y and half the width
    for (int i = 0; i <= kPieces; ++i) {
        const float t = float(i) / kPieces;
        dabs[i] = {glm::mix(glm::mix(start, control, t), glm::mix(control, end, t), t),
                   width * glm::mix(taper, 1.0f, 4 * t * (1 - t))};
    }
    // The curve stays within the box of its three control points. Outside the widened box the edge
    // of the stroke is more than `width` away for tapers up to 1, so a blur up to that size is not
    // cut off.
    const glm::vec2 low = glm::min(start, glm::min(control, end)) - 2 * width;
    const glm::vec2 high = glm::max(start, glm::max(control, end)) + 2 * width;
    return [=](glm::vec2 point) {
        float distance = kFar;
        if (glm::clamp(point, low, high) != point) return distance;
        for (int i = 0; i < kPieces; ++i) {
            const glm::vec2 piece = dabs[i + 1] - dabs[i];
            const float along = glm::dot(point - glm::vec2(dabs[i]), piece) / glm::dot(piece, piece);
            const glm::vec3 dab = glm::mix(dabs[i], dabs[i + 1], glm::clamp(along, 0.0f, 1.0f));
            distance = std::min(distance, glm::distance(point, glm::vec2(dab)) - dab.z);
        }
        return distance;
    };
}

Painter PaintCoat(const YAML::Node& marks, const Colours& colours, const Mesh& surface, unsigned seed) {
    std::vector<Mark> layers;
    for (const YAML::Node& mark : marks) {
        const glm::vec3 colour = ColourOf(mark["paint"], colours);
        if (!mark["spots"]) {
            layers.push_back({ReadRegion(mark), colour, mark["soft"].as<float>(kCrisp), !mark["once"]});
            continue;
        }
        // "size" is a single number here, not a list. Two spotted marks with equal spacing get the
        // same centres, because they share the seed and the surface.
        const auto spots = StrewSpots(surface, mark["spots"].as<float>(), mark["size"].as<float>(), seed);
        layers.push_back({SpotRegion(spots, 0, glm::vec3(0)), colour, kCrisp, false});
        if (mark["heart"]) {
            // The hearts reuse the list of spots and come after it in the layers, so they lie on
            // top of their own spots.
            const Region hearts = SpotRegion(spots, 0.021f, {0, 0.005f, 0.012f});
            layers.push_back({hearts, ColourOf(mark["heart"], colours), kCrisp, false});
        }
    }
    return [layers, fur = colours.at("fur")](glm::vec3 point) {
        const glm::vec3 folded(std::abs(point.x), point.y, point.z);
        glm::vec3 colour = fur;
        for (const Mark& mark : layers) {
            colour = glm::mix(colour, mark.colour, Coverage(mark.region(mark.isMirrored ? folded : point), mark.soft));
        }
        return colour;
    };
}

}  // namespace fluffin::bake
