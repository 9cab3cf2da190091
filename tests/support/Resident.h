#pragma once

#include "drive/Driver.h"
#include "frame/MainManager.h"

namespace fluffin {

/// A player at home, who deals with whatever the game puts in the way.
class Resident {
public:
    explicit Resident(Driver& driver) : m_Driver(driver) {}

    /// Whether the home screen's buttons answer.
    static bool isHomeIdle();

    /// Wakes the pet, closes the news, takes the presents and watches the shows, until the home screen is idle.
    void Settle();
    /// Closes an ad as soon as it lets itself be closed, and waits for that state.
    void SitThroughAdUntil(eGameState state);
    /// Of the capsule machine.
    void PullLever();
    /// Strokes the pet until that has earned a lead.
    void StrokeForLead();

private:
    void Touch(const std::string& thing);

    Driver& m_Driver;
};

}  // namespace fluffin
