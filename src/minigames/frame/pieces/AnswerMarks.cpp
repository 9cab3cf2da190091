/*
 * Reuses a fixed set of sprites cloned at creation, with a sprite's visibility as the sign that
 * its mark is in use. SetActionStart claims a hidden one, and OnUpdate frees it when its time is
 * over.
 */
#include "minigames/frame/pieces/AnswerMarks.h"

#include <algorithm>

#include "frame/Controls.h"

namespace fluffin {
namespace {

constexpr int kWrongFrame = 0;
constexpr int kCorrectFrame = 1;
constexpr Vec2 kRestSize{86};

}  // namespace

REGISTER_COMPONENT(AnswerMarks);

void AnswerMarks::SetActionStart(bool isCorrect, Vec2 position) {
    for (EffectAnswer& mark : m_Effecters) {
        // The first hidden mark is taken; with four showing, a fifth request falls through the
        // loop.
        if (mark.m_EffSprite->isVisible()) continue;
        mark.m_EffSprite->SetFrame(isCorrect ? kCorrectFrame : kWrongFrame);
        mark.m_EffSprite->SetPosition(position);
        mark.m_EffSprite->SetVisible(true);
        mark.m_ProductCnt = 0;
        return;
    }
}

void AnswerMarks::AllEffectDown() {
    for (EffectAnswer& mark : m_Effecters) {
        // Restores the size as well. The counter can stay, since SetActionStart clears it.
        mark.m_EffSprite->SetSize(kRestSize);
        mark.m_EffSprite->SetVisible(false);
    }
}

bool AnswerMarks::NoAction() const {
    return std::ranges::none_of(m_Effecters, [](const EffectAnswer& mark) { return mark.m_EffSprite->isVisible(); });
}

void AnswerMarks::Bind(Fields& fields) {
    BIND(m_Original, m_ShowTicks);
}

void AnswerMarks::OnCreate() {
    for (EffectAnswer& mark : m_Effecters) {
        mark.m_EffSprite = Spawn(m_Original, Owner());
        mark.m_EffSprite->SetVisible(false);
    }
}

void AnswerMarks::OnUpdate() {
    for (EffectAnswer& mark : m_Effecters) {
        if (!mark.m_EffSprite->isVisible()) continue;
        // Each mark has its own counter, so overlapping marks end independently.
        if (CountTicks(mark.m_ProductCnt, m_ShowTicks)) mark.m_EffSprite->SetVisible(false);
    }
}

}  // namespace fluffin
