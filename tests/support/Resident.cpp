/*
 * Gets a player past whatever stands between the present screen and a usable one. Settle looks at
 * intervals: it stops when the home screen is idle, and otherwise hands the first obstacle it
 * finds to Touch, which picks the gesture for it. Nothing is remembered between looks, so an
 * obstacle that is still there gets touched again. The waiting loops have a limit and throw
 * DriverError when the awaited change does not come.
 */
#include "support/Resident.h"

#include "frame/consts/ToInt.h"
#include "frame/player/Purse.h"
#include "home/StateGotoBed.h"
#include "home/StateMainMenu.h"

namespace fluffin {
namespace {

constexpr int kFramesPerLook = 30;
// At 30 frames a look, this gives up after 12,000 frames, not counting those that the gestures
// take.
constexpr int kMostLooks = 400;

constexpr const char* kSleepingPet = "PetHouse";
constexpr const char* kBonusBoxes = "LoginBonus/Frame";
constexpr const char* kLever = "Lever";
constexpr const char* kLayoutHelp = "TutorialLayoutWindow/Page";

/// What may wait for a touch. Of two that can be seen at once, the one in front comes first.
constexpr std::array kObstacles = {"TouchStart",
                                   "SpecialItemInfomationWindow/Frame/Close",
                                   "NoticeClose",
                                   "UpdateClose",
                                   "HouseAdClose",
                                   kBonusBoxes,
                                   "Skip",
                                   kSleepingPet,
                                   "ConnectLoginWindow/Frame",
                                   "NoReview",
                                   kLever,
                                   "Message/Ok",
                                   kLayoutHelp};

MainManager& Main() {
    return MainManager::GetInstance();
}

}  // namespace

bool Resident::isHomeIdle() {
    // The state is compared first, so StateAs is asked for the main menu only while that is the
    // current state.
    return Main().m_eGameState == eGameState::eMainManu && Main().m_eGameModeState == eMODE_STATE::eMAINGAME_MODE &&
           Main().StateAs<StateMainMenu>(eGameState::eMainManu).isIdle();
}

void Resident::Settle() {
    for (int looks = 0; looks < kMostLooks; ++looks) {
        m_Driver.Wait(kFramesPerLook);
        if (isHomeIdle()) return m_Driver.Wait(kFramesPerLook);

        const auto found =
            std::ranges::find_if(kObstacles, [&](auto name) { return m_Driver.FindObject(name).has_value(); });
        if (found != kObstacles.end()) Touch(*found);
    }
    throw DriverError("the home screen does not come to rest");
}

void Resident::Touch(const std::string& thing) {
    if (thing == kSleepingPet) {
        // Finding the pet's house does not prove that the pet is asleep. If it is awake, nothing
        // is tapped and Settle looks again.
        if (Main().StateAs<StateGotoBed>(eGameState::eGotoBed).isAsleep()) m_Driver.Run("tap 0 -40\ntap 0 -40");
    } else if (thing == kBonusBoxes) {
        m_Driver.Run("tap 0 20\nwait 70\ntap @LoginBonus/Frame/Close");
    } else if (thing == kLever) {
        PullLever();
    } else if (thing == kLayoutHelp) {
        m_Driver.Run("drag 20 0 -350 0 350\nwait 20\ntap @Page/Enter");
    } else {
        m_Driver.TapObject(thing);
    }
}

void Resident::SitThroughAdUntil(eGameState state) {
    for (int looks = 0; Main().m_eGameState != state; ++looks) {
        if (looks == kMostLooks) throw DriverError(fmt::format("state {} does not come", ToInt(state)));
        if (m_Driver.FindObject("AdClose")) m_Driver.TapObject("AdClose");
        // Waits one frame at a time, so that the call returns as soon as the state arrives and not
        // up to 29 frames later.
        for (int frame = 0; frame < kFramesPerLook && Main().m_eGameState != state; ++frame) m_Driver.Wait();
    }
}

void Resident::PullLever() {
    // value() throws when there is no lever, so the lever must be on the screen before this is
    // called.
    const Vec2 lever = m_Driver.FindObject(kLever).value().rect.Centre();
    m_Driver.Drag(20, {lever, lever - Vec2(0, 120)});
}

void Resident::StrokeForLead() {
    const int leads = Purse::Leads();
    m_Driver.Down({0, -100});
    for (int frame = 0; Purse::Leads() == leads; ++frame) {
        if (frame == Driver::kPatience) throw DriverError("stroking earns no lead");
        // The finger swings between x -40 and 40. At 8 degrees a frame, one full swing there and
        // back takes 45 frames.
        m_Driver.Move({40 * SinDegrees(8.f * static_cast<float>(frame)), -100});
    }
    m_Driver.Up();
}

}  // namespace fluffin
