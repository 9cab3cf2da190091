/*
 * Spends the load before presenting, so a second Show needs a new Load; the information button
 * closes like the close button.
 */
#include "platform/ads/NetworkInterstitial.h"

namespace fluffin {

void NetworkInterstitial::Show() {
    if (!TakeLoaded()) return;
    RaiseLater(onOpening);
    Present("Interstitial", [this](AdView::Target target) {
        Dismiss();
        if (target == AdView::Target::eAdvertiser) RaiseLater(onLeavingApplication);
        RaiseLater(onClosed);
    });
}

}  // namespace fluffin
