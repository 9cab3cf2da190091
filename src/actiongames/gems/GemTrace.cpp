/*
 * Keeps three lists in step: a dot for each gem of the chain and a segment between each two
 * neighbours. Add and RemoveLast are the only places that change them, and Follow relies on this
 * when it looks up gem i + 1. GemPuzzle can destroy gems that are still listed here.
 */
#include "actiongames/gems/GemTrace.h"

#include <algorithm>

#include "actiongames/gems/GemPuzzleGem.h"
#include "frame/Controls.h"
#include "frame/consts/Screen.h"
#include "frame/utility/Bearings.h"

namespace fluffin {
namespace {

/// A segment starts a little before its first gem's centre and ends a little beyond the second's.
constexpr float kSegmentLead = 6;
// Less the lead of 6, this leaves 4 beyond the second centre: gems 50 apart get a segment of 60.
constexpr float kSegmentExtraLength = 10;

void DestroyLast(std::vector<Ref<Sprite>>& sprites) {
    if (sprites.empty()) return;
    sprites.back().Destroy();
    sprites.pop_back();
}

}  // namespace

REGISTER_COMPONENT(GemTrace);

void GemTrace::Touch(Ref<GemPuzzleGem> gem) {
    const auto traced = std::ranges::find(m_ConnectGem, gem);
    if (traced == m_ConnectGem.end()) {
        if (m_ConnectGem.empty() || m_ConnectGem.back()->isLinkable(*gem)) Add(gem);
    } else if (m_ConnectGem.end() - traced == 2) {
        // Two from the end is the last but one: in a chain of three, going back to the second gem
        // drops the third, while the first or the third changes nothing.
        RemoveLast();
    }
}

void GemTrace::Follow() {
    for (size_t i = 0; i < m_LinePoints.size(); ++i) m_LinePoints.at(i)->SetPosition(m_ConnectGem.at(i)->Position());
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        const Vec2 start = m_ConnectGem.at(i)->Position();
        const Vec2 span = m_ConnectGem.at(i + 1)->Position() - start;
        Sprite& segment = *m_Lines.at(i);
        segment.SetPosition(start - kSegmentLead * Normalized(span));
        segment.SetRotation(CalcAngleDeg(span));
        segment.SetSize({glm::length(span) + kSegmentExtraLength, segment.Size().y});
    }
}

void GemTrace::Clear() {
    while (!m_ConnectGem.empty()) RemoveLast();
}

void GemTrace::Bind(Fields& fields) {
    BIND(m_OriginalLine, m_OriginalLinePoint);
}

void GemTrace::Add(Ref<GemPuzzleGem> gem) {
    PlaySe("SE_GEMSELECT");
    // Asked before the gem joins the chain, so that the first one gets no segment.
    if (!m_ConnectGem.empty()) m_Lines.push_back(Spawn(m_OriginalLine, Owner()));
    m_LinePoints.push_back(Spawn(m_OriginalLinePoint, Owner()));
    m_ConnectGem.push_back(gem);
    gem->Picture().SetTint(Consts::TOUCH_COLOR);
}

void GemTrace::RemoveLast() {
    // Once a chain has been broken its gems are already destroyed, and there is nothing left to
    // tint.
    if (const Ref<GemPuzzleGem> gem = m_ConnectGem.back()) gem->Picture().SetTint(Consts::DEFAULT_COLOR);
    m_ConnectGem.pop_back();
    DestroyLast(m_Lines);
    DestroyLast(m_LinePoints);
}

}  // namespace fluffin
