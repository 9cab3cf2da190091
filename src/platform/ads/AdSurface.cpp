/*
 * Picks an ad template, shows it under this object and defers callbacks, so that an answer never
 * comes inside the call that caused it.
 */
#include "platform/ads/AdSurface.h"

#include <map>

#include "platform/core/Application.h"
#include "platform/net/Http.h"
#include "platform/scene/Templates.h"

namespace fluffin {

bool AdSurface::CanServe(AdFailure failure) {
    return Http::isReachable() && !ServiceSettings::Get().adFailures.contains(failure);
}

void AdSurface::Later(std::function<void()> callback) {
    // The Ref turns empty once this object is destroyed, and the callback is then dropped.
    Application::Post([self = Ref(*this), callback = std::move(callback)] {
        if (self) callback();
    });
}

void AdSurface::RaiseLater(const Event& event) {
    // The event is held by reference, so it must live as long as this object.
    Later([&event] { event.Invoke(); });
}

void AdSurface::Present(std::string_view folder, std::function<void(AdView::Target)> onTap) {
    static std::map<std::string, size_t> turns;
    const std::string path = "Ads/" + std::string(folder);
    const std::vector<std::string> creatives = Templates::List(path);

    Dismiss();
    // Surfaces share the count per folder: three templates come as 0, 1, 2, 0. The max avoids a
    // division by zero, and at() then throws for an empty folder.
    m_View = Templates::Instantiate<AdView>(creatives.at(turns[path]++ % std::max<size_t>(creatives.size(), 1)));
    m_View->Owner().SetParent(Owner());
    m_View->onTap = std::move(onTap);
}

void AdSurface::Dismiss() {
    // Switched off at once, so that it cannot be tapped a second time.
    if (m_View) m_View->SetActive(false);
    m_View.Destroy();
}

}  // namespace fluffin
