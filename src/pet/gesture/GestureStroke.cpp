/*
 * Turns a finger's path into a list of directions, with no direction twice in a row, and matches
 * that list against known shapes. Judge() tries the shapes in a fixed order, and the first that
 * fits wins.
 */
#include "pet/gesture/GestureStroke.h"

namespace fluffin {
namespace {

using enum eVectorAngle;
using Pattern = std::initializer_list<eVectorAngle>;

constexpr size_t kMostDirections = 15;
constexpr Pattern kCircle = {eRight, eUp, eLeft, eDown};

/// An exact diagonal counts as horizontal.
eVectorAngle DirectionOf(Vec2 move) {
    if (std::abs(move.x) >= std::abs(move.y)) return move.x >= 0 ? eRight : eLeft;
    return move.y >= 0 ? eUp : eDown;
}

eJUDGE SlideOf(eVectorAngle direction) {
    // Ordered like eVectorAngle, which indexes it, and not like eJUDGE.
    constexpr std::array kSlides = {eJUDGE::eSLIDE_LEFT, eJUDGE::eSLIDE_RIGHT, eJUDGE::eSLIDE_UP, eJUDGE::eSLIDE_DOWN};
    return kSlides[static_cast<size_t>(direction)];
}

bool StartsWith(std::span<const eVectorAngle> directions, Pattern pattern) {
    return directions.size() >= pattern.size() && std::ranges::equal(directions.first(pattern.size()), pattern);
}

}  // namespace

void GestureStroke::AddPoint(Vec2 point) {
    // A move of zero would otherwise count as eRight.
    if (point == PrevPos) return;
    const eVectorAngle direction = DirectionOf(point - std::exchange(PrevPos, point));
    if (m_VectorAngles.empty() || m_VectorAngles.back() != direction) m_VectorAngles.push_back(direction);
    // Drops the oldest direction, so after a long stroke Judge() sees only the last 15.
    if (m_VectorAngles.size() > kMostDirections) m_VectorAngles.erase(m_VectorAngles.begin());
}

eJUDGE GestureStroke::Judge() const {
    const auto& turns = m_VectorAngles;
    if (turns.size() == 1) return SlideOf(turns.front());
    // Comes before the circle, so down, right, up, left is a V.
    if (StartsWith(turns, {eDown, eUp}) || StartsWith(turns, {eDown, eRight, eUp})) return eJUDGE::eSLIDE_V_SLIDE;
    // The circle may begin anywhere: up, right, up, left, down still holds one. For a double
    // circle the second round must follow at once.
    if (const auto circle = std::ranges::search(turns, kCircle)) {
        return StartsWith({circle.end(), turns.end()}, kCircle) ? eJUDGE::eSLIDE_DOWBLE_CIRCLE : eJUDGE::eSLIDE_CIRCLE;
    }
    const auto holds = [&](Pattern pattern) { return !std::ranges::search(turns, pattern).empty(); };
    if (holds({eRight, eLeft, eRight})) return eJUDGE::eSLIDE_LEFT_RIGHT;
    if (holds({eUp, eDown, eUp})) return eJUDGE::eSLIDE_UP_DOWN;
    if (holds({eUp, eRight, eDown})) return eJUDGE::eSLIDE_REVERSE_HURF_CIRCLE;
    return eJUDGE::eNONE;
}

}  // namespace fluffin
