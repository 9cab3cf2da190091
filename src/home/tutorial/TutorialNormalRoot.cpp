/*
 * Shows how to use an item by moving its icon and a finger along a route, over and over.
 * `Initialize` chooses the icon and the route and starts the first run; `OnUpdate` then fades the
 * pair in, moves it leg by leg, fades it out and pauses between groups of runs. The loop has no
 * end of its own.
 */
#include "home/tutorial/TutorialNormalRoot.h"

#include "frame/Controls.h"
#include "frame/consts/Items.h"
#include "frame/consts/ToInt.h"

namespace fluffin {
namespace {

constexpr float ALPHAFADETIME = 30;
constexpr float MOVETIME = 40;
constexpr float SPACETIME = 180;
constexpr int kRunsBetweenPauses = 2;

}  // namespace

REGISTER_COMPONENT(TutorialNormalRoot);

void TutorialNormalRoot::Bind(Fields& fields) {
    BIND(m_Finger, FingerOffSet, m_ItemSprites, FirstPoint, EndPoint, LeftPoint, RightPoint);
}

void TutorialNormalRoot::Initialize(Consts::eItemTypes type, int code) {
    m_Icon = m_ItemSprites.at(ToInt(type));
    m_Icon->SetVisible(true);
    m_Icon->SetFrame(code);
    m_Finger->SetVisible(true);
    m_Route = {FirstPoint, EndPoint};
    // A bath item gets six points and so five legs: down the basic route, then to the left, the
    // right, the left and back to the end. Other types have a single leg.
    if (type == Consts::eItemTypes::eBATH) m_Route.insert(m_Route.end(), {LeftPoint, RightPoint, LeftPoint, EndPoint});
    // Invisible and in place before the first update, so the pair doesn't flash up elsewhere.
    Fade(0);
    Place(FirstPoint);
    GoTo(Step::eAppearing);
}

void TutorialNormalRoot::OnUpdate() {
    switch (m_Seq) {
    case Step::eIdle:
        break;
    case Step::eAppearing:
        Appear();
        break;
    case Step::eMoving:
        Move();
        break;
    case Step::eVanishing:
        Vanish();
        break;
    case Step::eRunOver:
        // Alternates between 1 and 0: 1 starts the next run at once, 0 pauses first, so there is a
        // pause after every second run.
        m_ACtTim = (m_ACtTim + 1) % kRunsBetweenPauses;
        GoTo(m_ACtTim == 0 ? Step::ePausing : Step::eAppearing);
        break;
    case Step::ePausing:
        if (CountTicks(m_ProductCount, SPACETIME)) GoTo(Step::eAppearing);
        break;
    }
}

void TutorialNormalRoot::GoTo(Step step) {
    m_Seq = step;
    m_ProductCount = 0;
}

/// Counts one frame of a step that lasts so long, and gives the share that is over.
float TutorialNormalRoot::Progress(float ticks) {
    m_ProductCount += Ticks();
    // Capped at 1, so the last frame of a step lands exactly on its end even when the ticks
    // overshoot.
    return Clamp01(m_ProductCount / ticks);
}

void TutorialNormalRoot::Appear() {
    const float progress = Progress(ALPHAFADETIME);
    Fade(progress);
    if (progress < 1) return;
    // Each run begins again at the first leg.
    m_Leg = 0;
    GoTo(Step::eMoving);
}

void TutorialNormalRoot::Move() {
    const float progress = Progress(MOVETIME);
    Place(Lerp(m_Route.at(m_Leg), m_Route.at(m_Leg + 1), progress));
    if (progress < 1) return;
    ++m_Leg;
    // A leg needs a point after it. With two points, leg 0 is the last, as 1 + 1 isn't below 2;
    // with six, it is leg 4. This keeps the lookup of `m_Leg + 1` within the route.
    GoTo(m_Leg + 1 < m_Route.size() ? Step::eMoving : Step::eVanishing);
}

void TutorialNormalRoot::Vanish() {
    const float progress = Progress(ALPHAFADETIME);
    Fade(1 - progress);
    if (progress < 1) return;
    // The jump back to the start happens at alpha 0, where it can't be seen.
    Place(FirstPoint);
    GoTo(Step::eRunOver);
}

void TutorialNormalRoot::Place(Vec2 position) {
    m_Icon->SetPosition(position);
    // The finger keeps a fixed offset from the icon, so the two move as one.
    m_Finger->SetPosition(position + FingerOffSet);
}

void TutorialNormalRoot::Fade(float alpha) {
    m_Icon->SetAlpha(alpha);
    m_Finger->SetAlpha(alpha);
}

}  // namespace fluffin
