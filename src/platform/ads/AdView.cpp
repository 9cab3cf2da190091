/*
 * Turns clicks on the ad's buttons into onTap targets and fills the progress bar as the ad plays.
 */
#include "platform/ads/AdView.h"

#include "platform/core/Application.h"
#include "platform/scene/Fields.h"
#include "platform/sprites/CanvasButton.h"
#include "platform/sprites/ClipSprite.h"

namespace fluffin {

REGISTER_COMPONENT(AdView);

void AdView::Bind(Fields& fields) {
    BIND_OPTIONAL(m_Advertiser, m_Close, m_Information, m_Progress, m_Seconds);
}

void AdView::OnCreate() {
    const auto listen = [this](Ref<CanvasButton> button, Target target) {
        if (!button) return;
        button->onClick.AddListener([this, target] {
            // Read at the click, because AdSurface::Present sets onTap after the view has been
            // created.
            if (onTap) onTap(target);
        });
    };
    listen(m_Advertiser, Target::eAdvertiser);
    listen(m_Close, Target::eClose);
    listen(m_Information, Target::eInformation);
}

void AdView::OnUpdate() {
    m_Played += kFrameTime;
    // With m_Seconds at 5, a played time of 2 shows 0.4 of the bar; from 5 on it stays full.
    if (m_Progress) m_Progress->SetClipRect({0, 0, Clamp01(m_Played / m_Seconds), 1});
}

}  // namespace fluffin
