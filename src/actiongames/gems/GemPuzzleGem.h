#pragma once

#include "platform/Host.h"

namespace fluffin {

class Body;

enum class eGEM_TYPE { eTRIANGLE, eSQUARE, ePENTAGON, eHEXAGON, eCIRCLE };

/// One gem in the pile. Its object's scale is its diameter.
class GemPuzzleGem : public Component {
public:
    /// Marks every gem within the blast around a point for removal.
    static void Deletes(Vec2 centre);
    bool CheckDeleteGravity() const;

    /// Both take effect in the next physics step. A gem that is still falling in takes no push.
    void ChangePosition(Vec2 position);
    void AddForce(Vec2 impulse);

    /// In the pile, and not about to change places.
    bool isSettled() const { return !m_isFreeFalls && !changePosition; }
    bool Contains(Vec2 point) const { return glm::distance(point, Position()) < m_Radius; }
    /// Of one shape, and near enough to be traced one after the other.
    bool isLinkable(const GemPuzzleGem& other) const;

    /// Counts this frame against the gem if it lies on the line.
    void WatchSafeLine(float lineY);
    bool isOverflowing() const;

    Vec2 Position() const { return Owner().Position(); }
    Sprite& Picture() const { return *m_Sprite; }

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnContact(Collider& other) override;

    Ref<Body> m_Rigidbody;
    Ref<Sprite> m_Sprite;
    eGEM_TYPE m_GemType = eGEM_TYPE::eCIRCLE;

    float m_Radius = 0;
    bool m_isFreeFalls = true;
    std::optional<Vec2> m_Force;
    std::optional<Vec2> changePosition;
    float m_SafeLineCounter = 0;  ///< Ticks, over the gem's whole life.
};

}  // namespace fluffin
