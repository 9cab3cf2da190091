#pragma once

#include <functional>
#include <string_view>

#include "platform/ads/AdView.h"
#include "platform/core/Event.h"
#include "platform/net/ServiceSettings.h"

namespace fluffin {

/// What the stand-in ad layers share. They are local and deterministic, and raise every event in a later frame than
/// the call that caused it. Destroying one takes its ad off the screen and drops its pending events.
class AdSurface : public Component {
protected:
    /// The one of its kind, made on first use.
    template <class T>
    static T& Single(const char* name) {
        static Ref<T> single;
        if (!single) single = Object::Create(name)->Add<T>();
        return *single;
    }

    /// Whether the network is reachable and no setting makes this fail.
    static bool CanServe(AdFailure failure);
    /// Runs `callback` at the top of the next frame.
    void Later(std::function<void()> callback);
    void RaiseLater(const Event& event);

    /// Shows the next template in turn of a folder below resources/Ads/.
    void Present(std::string_view folder, std::function<void(AdView::Target)> onTap);
    void Dismiss();
    bool isPresenting() const { return static_cast<bool>(m_View); }
    const AdView& View() const { return *m_View; }

private:
    Ref<AdView> m_View;
};

}  // namespace fluffin
